/*
 * Moves a keyboard focus over a screen's list of targets and turns key presses into moves,
 * activations and back requests. ReadNavigationKeys fills Navigation.keys once a frame.
 * UpdateFocus then consumes the move keys and sets focus.index, ActivatedButton and TakeBack
 * consume Enter and Esc, and ShowFocus copies the result into each button's focused flag.
 * Navigation.byKeys is shared by all screens: a left press clears it and the first key press sets
 * it.
 */
#include "ui/button_focus.h"

#include "engine/hge.h"

#include <algorithm>

NavigationKeys ReadNavigationKeys(const HGE& hge) {
    NavigationKeys keys;
    keys.up = hge.Input_KeyDown(HGEK_UP);
    keys.down = hge.Input_KeyDown(HGEK_DOWN);
    keys.left = hge.Input_KeyDown(HGEK_LEFT);
    keys.right = hge.Input_KeyDown(HGEK_RIGHT);
    const bool tab = hge.Input_KeyDown(HGEK_TAB);
    // Shift is read as held, not as an edge, so Tab pressed while Shift is down counts as
    // previous.
    const bool shift = hge.Input_GetKeyState(HGEK_SHIFT);
    keys.next = tab && !shift;
    keys.previous = tab && shift;
    keys.activate = hge.Input_KeyDown(HGEK_ENTER);
    keys.back = hge.Input_KeyDown(HGEK_ESCAPE);
    keys.mousePress = hge.Input_KeyDown(HGEK_LBUTTON);
    return keys;
}

namespace {

int Count(std::span<const FocusTarget> targets) {
    return static_cast<int>(targets.size());
}

// The first target of a row and how many the row holds; rows are contiguous.
void RowOf(std::span<const FocusTarget> targets, int row, int& start, int& size) {
    // A row with no targets gives start -1 and size 0; the count assumes the row's targets are
    // adjacent.
    start = -1;
    size = 0;
    for (int i = 0; i < Count(targets); ++i) {
        if (targets[static_cast<size_t>(i)].row == row) {
            if (start < 0) {
                start = i;
            }
            ++size;
        }
    }
}

// The target in the row above or below (rows wrap round), in the same column
// or the row's last one.
int VerticalMove(std::span<const FocusTarget> targets, int index, int step) {
    const int row = targets[static_cast<size_t>(index)].row;
    int start = 0;
    int size = 0;
    RowOf(targets, row, start, size);
    const int column = index - start;
    // Wrapping uses the rows of the first and last targets, so the list must be in ascending row
    // order; the loop skips row numbers with no targets and stops if it returns to the starting
    // row.
    const int firstRow = targets.front().row;
    const int lastRow = targets.back().row;
    int next = row;
    do {
        next += step;
        if (next > lastRow) {
            next = firstRow;
        } else if (next < firstRow) {
            next = lastRow;
        }
        RowOf(targets, next, start, size);
    } while (size == 0 && next != row);
    // Rows of 3 and 1 targets: Down from index 2 (column 2) reaches row 1 at start 3, and min(2,
    // 0) gives index 3.
    return start + std::min(column, size - 1);
}

int Move(std::span<const FocusTarget> targets, int index, const NavigationKeys& keys,
         bool leftRightFree) {
    const int count = Count(targets);
    if (keys.up) {
        return VerticalMove(targets, index, -1);
    }
    if (keys.down) {
        return VerticalMove(targets, index, 1);
    }
    const int row = targets[static_cast<size_t>(index)].row;
    if (leftRightFree && keys.left && index > 0 &&
        targets[static_cast<size_t>(index - 1)].row == row) {
        return index - 1;
    }
    if (leftRightFree && keys.right && index + 1 < count &&
        targets[static_cast<size_t>(index + 1)].row == row) {
        return index + 1;
    }
    if (keys.next) {
        // Tab wraps through the whole list: with 4 targets, next from 3 gives 0 and previous from
        // 0 gives (0 + 3) % 4 = 3.
        return (index + 1) % count;
    }
    if (keys.previous) {
        return (index + count - 1) % count;
    }
    return index;
}

}  // namespace

bool UpdateFocus(ButtonFocus& focus, std::span<const FocusTarget> targets, Navigation& navigation,
                 MousePoint mouse, bool leftRightFree) {
    NavigationKeys& keys = navigation.keys;
    if (targets.empty()) {
        return false;
    }
    if (keys.mousePress) {
        navigation.byKeys = false;
    }
    const bool mouseMoved =
        focus.lastMouse.x >= 0 && (mouse.x != focus.lastMouse.x || mouse.y != focus.lastMouse.y);
    focus.lastMouse = mouse;
    if (mouseMoved) {
        for (int i = 0; i < Count(targets); ++i) {
            const Button* button = targets[static_cast<size_t>(i)].button;
            if (button != nullptr && button->enabled && button->Contains(mouse.x, mouse.y)) {
                // No break: where enabled buttons overlap, the last one in the list wins, and the
                // index moves even while the focus is hidden.
                focus.index = i;
            }
        }
    }
    if (focus.index >= Count(targets)) {
        // A list that shrank under the index leaves nothing focused.
        focus.index = -1;
    }

    // Move reads this copy, because the presses are cleared from keys below before it runs.
    const NavigationKeys asked = keys;
    const bool horizontal = leftRightFree && (keys.left || keys.right);
    const bool pressed = keys.up || keys.down || horizontal || keys.next || keys.previous;
    if (pressed) {
        keys.up = keys.down = keys.next = keys.previous = false;
        if (leftRightFree) {
            keys.left = keys.right = false;
        }
    }
    const int first = std::clamp(focus.first, 0, Count(targets) - 1);
    if (!navigation.byKeys) {
        // The first key only shows where the focus is.
        if (pressed || keys.activate) {
            navigation.byKeys = true;
            // Enter is consumed too, so the press that reveals the focus does not also activate a
            // button.
            keys.activate = false;
            if (focus.index < 0) {
                focus.index = first;
            }
            return true;
        }
        return false;
    }
    if (focus.index < 0) {
        focus.index = first;  // a screen opened while the keys drive shows its first target
        return true;
    }
    if (pressed) {
        focus.index = Move(targets, focus.index, asked, leftRightFree);
    }
    // True for any move key, even when Move left the index where it was.
    return pressed;
}

bool AnyMove(const NavigationKeys& keys) {
    return keys.up || keys.down || keys.left || keys.right || keys.next || keys.previous;
}

void ShowFocus(const ButtonFocus& focus, std::span<const FocusTarget> targets,
               const Navigation& navigation, bool live) {
    live = live && navigation.byKeys;
    for (int i = 0; i < Count(targets); ++i) {
        if (Button* button = targets[static_cast<size_t>(i)].button) {
            button->focused = live && i == focus.index;
        }
    }
}

Button* ActivatedButton(const ButtonFocus& focus, std::span<const FocusTarget> targets,
                        Navigation& navigation) {
    if (!navigation.keys.activate || focus.index < 0 || focus.index >= Count(targets)) {
        return nullptr;
    }
    Button* button = targets[static_cast<size_t>(focus.index)].button;
    if (button != nullptr) {
        // A target without a button leaves activate set, for the screen to handle itself.
        navigation.keys.activate = false;
    }
    return button;
}

bool TakeBack(Navigation& navigation) {
    const bool back = navigation.keys.back;
    navigation.keys.back = false;
    return back;
}

MousePoint PressButton(Button& button) {
    // Integer centre of the inclusive rectangle: x 100 and right 163 give 131, inside it, so
    // OnMouseDown arms the button unless it is disabled.
    const MousePoint at{(button.x + button.right) / 2, (button.y + button.bottom) / 2};
    button.OnMouseDown(at.x, at.y);
    return at;
}
