// The dump: the game's observable state after a frame, as JSON. Each top-level
// key is one section, written by one function listed in dump.cpp; to add a
// section, write its function and add a row to that list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ReplayContext;
class JsonWriter;

// Whether a dump has a section of that name, or it is buttons.SCREEN for the
// buttons of one screen (buttons.settings, buttons.failScreen, ...).
bool IsDumpSection(std::string_view name);
// The dump of the current frame as text: the frame number, then the sections
// named in their fixed order, or every section when none is named.
std::string DumpText(const ReplayContext& context, const std::vector<std::string>& sections = {});
// Writes DumpText to path; false when the file cannot be written.
bool WriteDump(const std::string& path, const ReplayContext& context,
               const std::vector<std::string>& sections = {});
