// One way to report a problem the game survives: a line on stderr that
// names the file (and the line, when one is known) and says what happened.
#pragma once

#include <string>

// Writes "FILE:LINE: MESSAGE" (line > 0) or "FILE: MESSAGE" to stderr.
void Diagnose(const std::string& file, int line, const std::string& message);
void Diagnose(const std::string& file, const std::string& message);

// printf-style formatting into a std::string, for building messages.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
