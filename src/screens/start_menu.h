// The start menu: the screen behind every other menu screen. It owns
// MenuState, which names the sub-screen run and drawn on top of it; while
// MenuState is Main its five buttons are live, otherwise they are drawn as
// they were when the sub-screen opened.
#pragma once

#include "engine/animation.h"
#include "engine/resource_manager.h"
#include "ui/button.h"
#include "ui/button_focus.h"
#include "ui/press_edge.h"

#include <memory>
#include <string>

class HGE;
struct Sounds;

enum class MenuState : int { Main = 0, NameInput = 1, SaveSlots = 2, HighScores = 5, Settings = 6 };

// The page the more button opens, a file of the game folder until the game
// has a web site of its own.
inline constexpr const char* kMorePage = "README.md";

struct StartMenu {
    std::unique_ptr<hgeResourceManager> resources;
    std::unique_ptr<hgeAnimation> background;  // drawn at (0, 0), never advanced
    Button start;
    Button more;
    Button exit;
    Button top;
    Button set;
    float mouseX = 0;  // the last mouse position read
    float mouseY = 0;
    PressEdge left;  // the left button
    MenuState menuState = MenuState::Main;
    MenuState shownState = MenuState::Main;  // the sub-screen the last frame ran
    ButtonFocus focus;                       // over start, top, set, more, exit, top to bottom
};

// Reads script/start.luac and res/start.pak; the buttons play their sound
// through sounds.
void LoadStartMenu(StartMenu& menu, Sounds& sounds);
// The menu's own buttons, live while MenuState is Main; a click (or Enter on
// the focused button) may open a sub-screen, the more page or end the
// program. Esc does nothing here.
void UpdateStartMenu(StartMenu& menu, HGE& hge, Navigation& navigation);
// The background and the five buttons.
void RenderStartMenu(StartMenu& menu);

// The more button's page as a file URL: file:// and the absolute path of
// kMorePage in the game folder, with unsafe characters percent-encoded.
std::string MorePageUrl(const HGE& hge);
