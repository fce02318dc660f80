/*
 * Builds the name-entry screen: a background, OK and Cancel, and a text box filled with an initial
 * name converted from code page 936 to UTF-16. Open and Close move the keyboard into and out of
 * the box. Close also clears the button focus. Each frame, UpdateNameInput runs the box and
 * decides whether the keys belong to typing or to the focus. It then turns a mouse release, Enter
 * or Esc into an OK or Cancel click. The box stays null if it cannot be built, and every function
 * checks for that.
 */
#include "screens/name_input.h"

#include "engine/codepage.h"
#include "engine/diagnostic.h"
#include "engine/hge.h"
#include "text/text_input_routing.h"
#include "ui/layout_script.h"

#include <stdexcept>

namespace {

constexpr const char* kInputScript = "script/input.luac";

// The initial name as the game's literals hold it: code page 936 bytes.
constexpr char kInitialNameCp936[] = "\xBA\xCC\xE1\xB0\xD6\xE9\xF6\xAB\xD0\xC7";

}  // namespace

void LoadNameInput(NameInputScreen& screen, TextInputRouting& routing, Sounds& sounds) {
    LayoutScript layout("input", "res/input.pak", kInputScript);
    screen.background = layout.AnimationCopy("back");
    screen.backX = layout.Int("back_posx");
    screen.backY = layout.Int("back_posy");
    screen.boxX = layout.Int("input_posx");
    screen.boxY = layout.Int("input_posy");
    LoadButton(screen.ok, layout, "ok_name", "ok", &sounds);
    LoadButton(screen.cancel, layout, "cancel_name", "cancel", &sounds);
    // A size below 0 cannot make a font: the box takes its default size.
    int size = layout.Int("font_size");
    if (size < 0) {
        Diagnose(kInputScript, Format("font_size %d is below 0; the name box uses %d", size,
                                      kTextBoxDefaultSize));
        // For example, font_size -4 is reported and 0 is passed to the box.
        size = 0;
    }
    // The hook is installed even when building the box fails below.
    InstallInputHook(routing);
    try {
        // A failure is reported through Diagnose and leaves box null. The rest of the screen still
        // loads, and OK never counts as clicked.
        screen.box = std::make_unique<TextBox>(size, routing);
    } catch (const std::runtime_error& error) {
        Diagnose(kInputScript, Format("the name box cannot be made: %s", error.what()));
    }
    if (screen.box) {
        // Each UTF-16 unit goes in through InsertChar, as if typed, in order.
        for (const char16_t unit : Cp936ToUtf16(kInitialNameCp936)) {
            screen.box->InsertChar(unit);
        }
    }
    screen.resources = layout.TakeManager();
}

void OpenNameInput(NameInputScreen& screen) {
    if (screen.box) {
        screen.box->TakeFocus();
    }
}

void CloseNameInput(NameInputScreen& screen) {
    if (screen.box) {
        screen.box->DropFocus();
    }
    // The keys find the box first when the screen opens again.
    screen.focus.index = -1;
}

NameInputClicks UpdateNameInput(NameInputScreen& screen, const HGE& hge, Navigation& navigation) {
    NameInputClicks clicks;
    const MousePoint mouse = ReadMouse(hge);
    const float dt = hge.Timer_GetDelta();
    screen.ok.UpdateHover(mouse.x, mouse.y);
    screen.cancel.UpdateHover(mouse.x, mouse.y);
    // The box gets the frame's delta before the keys are routed.
    if (screen.box) {
        screen.box->Update(dt);
    }

    // The box is entry 0 with no button, so activating it clicks nothing. The second values put OK
    // and Cancel on the same row, below the box.
    const FocusTarget targets[] = {{nullptr, 0}, {&screen.ok, 1}, {&screen.cancel, 1}};
    const bool typing = screen.box && screen.box->Focused();
    if (typing) {
        // The caret already shows where the focus is: the first key acts.
        screen.focus.index = 0;
        // Moves made while typing still count as driving by keys, so the marker follows them.
        navigation.byKeys = navigation.byKeys || AnyMove(navigation.keys);
    }
    // Enter in the box confirms the name as OK does.
    const bool enterInBox = typing && navigation.keys.activate;
    if (enterInBox) {
        // Cleared so the focus code does not act on the same Enter again; enterInBox turns it into
        // OK below.
        navigation.keys.activate = false;
    }
    // The last argument is false while typing, so UpdateFocus leaves the keys the box uses. When
    // it reports a change, the box's typing focus follows whether entry 0 is now focused.
    if (UpdateFocus(screen.focus, targets, navigation, mouse, !typing) && screen.box) {
        if (screen.focus.index == 0) {
            if (!typing) {
                screen.box->TakeFocus();
            }
        } else {
            screen.box->DropFocus();
        }
    }

    // The release of the left button (or the press of a key standing for a
    // click): OK, then Cancel.
    const auto release = [&](int px, int py) {
        // OK counts only when the box exists.
        clicks.ok = screen.ok.OnMouseUp(px, py) && screen.box;
        clicks.cancel = screen.cancel.OnMouseUp(px, py);
    };
    const bool down = hge.Input_GetKeyState(HGEK_LBUTTON);
    const Edge left = screen.left.Take(down);
    if (left == Edge::Down) {
        screen.ok.OnMouseDown(mouse.x, mouse.y);
        screen.cancel.OnMouseDown(mouse.x, mouse.y);
    }
    if (!down) {
        // The mouse release is checked only on the frame the left button comes up.
        if (left == Edge::Up) {
            release(mouse.x, mouse.y);
        }
        if (!clicks.ok && !clicks.cancel) {
            // Enter in the box clicks OK. Otherwise the focused button is activated, and Esc falls
            // back to Cancel.
            Button* button =
                enterInBox ? &screen.ok : ActivatedButton(screen.focus, targets, navigation);
            if (button == nullptr && TakeBack(navigation)) {
                button = &screen.cancel;
            }
            if (button != nullptr) {
                const MousePoint at = PressButton(*button);
                release(at.x, at.y);
            }
        }
    }
    // The marker is hidden on a frame that clicked OK or Cancel.
    ShowFocus(screen.focus, targets, navigation, !clicks.ok && !clicks.cancel);
    if (screen.background) {
        // The background uses the same delta as the box.
        screen.background->Update(dt);
    }
    return clicks;
}

void RenderNameInput(NameInputScreen& screen) {
    if (screen.background) {
        screen.background->Render(static_cast<float>(screen.backX),
                                  static_cast<float>(screen.backY));
    }
    if (screen.box) {
        // Drawn after the background and before the buttons, so the buttons end up on top.
        screen.box->Render(static_cast<float>(screen.boxX), static_cast<float>(screen.boxY));
    }
    screen.ok.Render();
    screen.cancel.Render();
}
