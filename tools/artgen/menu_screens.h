// The menu generator's screens, one file each; menu_art.cpp calls them all.
#pragma once

#include "artgen/paint.h"

#include <string>

namespace artgen {

void DrawLogoScreen(const ArtDir& dir);      // logo_main, icon
void DrawStartScreen(const ArtDir& dir);     // start_back, start_buttons
void DrawInputScreen(const ArtDir& dir);     // input_back, input_buttons
void DrawSlotsScreen(const ArtDir& dir);     // read_back, read_buttons
void DrawTopScreen(const ArtDir& dir);       // top_back, top_buttons
void DrawSettingsScreen(const ArtDir& dir);  // set_back, set_parts
void DrawGameMenuScreen(const ArtDir& dir);  // gamemenu_back, gamemenu_buttons
void DrawHelpScreen(const ArtDir& dir);      // help_back, help_button
void DrawResultScreens(const ArtDir& dir);   // pass_back, pass_button, fail_*

}  // namespace artgen
