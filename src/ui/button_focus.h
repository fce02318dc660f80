// Keyboard focus over a screen's buttons, so every screen can be used with
// the keys or a pad alone. A screen lists its targets in reading order, row
// by row: Up and Down move between rows (wrapping round), Left and Right
// along a row, Tab and Shift+Tab through the whole list. Nothing is focused
// until a navigation key is pressed, so mouse play looks as it always did;
// once the player drives the screens by keys, each screen opened shows its
// first target focused. A press of the left button hides the focus again.
//
// A screen calls, every frame it is live:
//
//   UpdateFocus(screen.focus, targets, app.navigation, mouse);
//   ... the screen's mouse handling ...
//   if (Button* b = ActivatedButton(screen.focus, targets, app.navigation)) {
//       const MousePoint at = PressButton(*b);   // the press of a click
//       ReleaseStep(app, at.x, at.y);            // the screen's own release
//   }
//   ShowFocus(screen.focus, targets, app.navigation, stillLive);
#pragma once

#include "ui/button.h"

#include <span>

class HGE;

// This frame's presses of the keys that drive the screens. A screen that acts
// on one clears it, so a screen opened in the same frame does not act again.
struct NavigationKeys {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool next = false;        // Tab
    bool previous = false;    // Shift+Tab
    bool activate = false;    // Enter (a pad's A)
    bool back = false;        // Esc (a pad's B or Start)
    bool mousePress = false;  // the left button went down
};

struct Navigation {
    NavigationKeys keys;
    bool byKeys = false;  // the player drives the screens by keys
};

// The presses of this frame, from the engine's key edges.
NavigationKeys ReadNavigationKeys(const HGE& hge);
// Whether an arrow key or Tab was pressed.
bool AnyMove(const NavigationKeys& keys);

// One thing a screen's focus can rest on: a button, or (button null) a
// target the screen handles itself, such as the name box.
struct FocusTarget {
    Button* button = nullptr;
    int row = 0;  // targets of one row sit side by side
};

struct ButtonFocus {
    int index = -1;  // the focused target in the screen's list; -1: none
    int first = 0;   // the target focused first
    MousePoint lastMouse{-1, -1};
};

// One frame of focus: a mouse press hides it, the mouse moving onto a target
// takes it there (while it shows), and the arrow keys and Tab move it.
// leftRightFree false leaves Left and Right to the focused target (a knob, the
// name box); the keys used are cleared from navigation.keys. True when the
// keys moved the focus or showed it.
bool UpdateFocus(ButtonFocus& focus, std::span<const FocusTarget> targets, Navigation& navigation,
                 MousePoint mouse, bool leftRightFree = true);
// Sets each target button's focused look: only the focused one, while the
// screen is live and the keys drive; none otherwise.
void ShowFocus(const ButtonFocus& focus, std::span<const FocusTarget> targets,
               const Navigation& navigation, bool live);
// The focused button when Enter was pressed (clearing the press); null when
// there is none.
Button* ActivatedButton(const ButtonFocus& focus, std::span<const FocusTarget> targets,
                        Navigation& navigation);
// True once when Esc was pressed (clearing the press).
bool TakeBack(Navigation& navigation);
// The press of a click on the button: its look, its sound, armed. Returns the
// point inside it where the screen's release step completes the click.
MousePoint PressButton(Button& button);
