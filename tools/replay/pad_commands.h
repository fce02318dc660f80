// The replay command of the game controller (a row in the table of
// commands.cpp): one virtual pad on the offscreen backend, plugged in by the
// first pad command that needs it.
#pragma once

#include "commands.h"

// pad BUTTON down|up   SDL's button names: a, b, x, y, back, start, dpup,
//                      dpdown, dpleft, dpright, leftshoulder, ...
// pad axis AXIS VALUE  SDL's axis names (leftx, lefty, ...), VALUE from -1 to 1
// pad connect|disconnect
std::string ParsePad(const std::vector<std::string>& args, ReplayCommand& command);
void RunPad(const ReplayCommand& command, ReplayContext& context);
