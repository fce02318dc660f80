// The name input screen: asks for the player's name before a new game. It
// runs over the start menu while MenuState is NameInput and shows a panel,
// the name box and two buttons: OK starts a new game under the typed name,
// Cancel goes back to the menu.
#pragma once

#include "engine/animation.h"
#include "engine/resource_manager.h"
#include "text/text_box.h"
#include "ui/button.h"
#include "ui/button_focus.h"
#include "ui/press_edge.h"

#include <memory>

class HGE;
struct Sounds;
struct TextInputRouting;

struct NameInputScreen {
    std::unique_ptr<hgeResourceManager> resources;
    std::unique_ptr<hgeAnimation> background;
    int backX = 0;
    int backY = 0;
    int boxX = 0;  // the top-left corner of the box's text area
    int boxY = 0;
    Button ok;
    Button cancel;
    std::unique_ptr<TextBox> box;  // null until loaded
    PressEdge left;                // the left button
    // The box, then OK and Cancel side by side; the box is first. While the
    // keys drive, the box has the typing focus exactly while it has this one.
    ButtonFocus focus;
};

// Reads script/input.luac and res/input.pak, installs the keyboard routing
// and builds the box. Throws std::runtime_error when the box's
// font cannot be made.
void LoadNameInput(NameInputScreen& screen, TextInputRouting& routing, Sounds& sounds);
// When the screen comes up the box takes the keyboard, its caret at the end,
// so that typing works at once; when it goes the box lets go again.
void OpenNameInput(NameInputScreen& screen);
void CloseNameInput(NameInputScreen& screen);

// What a frame's release clicked; OK counts only once the box exists.
struct NameInputClicks {
    bool ok = false;
    bool cancel = false;
};

// Run every frame while MenuState is NameInput: the box, the buttons and the
// background; the caller acts on the clicks. Enter clicks the focused button
// (OK while the box has the typing focus), Esc clicks Cancel; Left, Right,
// Home and End belong to the box while it has it.
NameInputClicks UpdateNameInput(NameInputScreen& screen, const HGE& hge, Navigation& navigation);
// The panel, the box and the two buttons.
void RenderNameInput(NameInputScreen& screen);
