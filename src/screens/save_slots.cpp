/*
 * Loads the save-slot screen: five New and five Read buttons placed by numbered layout keys, a
 * Cancel button, and a font for the slot names. Each frame, UpdateSaveSlots rebuilds the focus
 * list from the player's slots and gives a press of the left button to every button. On every
 * frame the button is up, it runs the release step. If the mouse clicked nothing, the focused
 * button or Esc makes the click instead. The result holds the first New and the first Read
 * clicked, plus Cancel, each found on its own. Rendering draws the background, every button, and
 * the names of slots marked 1.
 */
#include "screens/save_slots.h"

#include "engine/hge.h"
#include "screens/screen_font.h"
#include "ui/layout_script.h"

#include <string>

namespace {

// The buttons' numbered position keys: newposx1 ... readposy5.
void PlaceNumbered(Button& button, LayoutScript& layout, const char* kind, int number) {
    // For example, kind "new" and number 3 read the keys newposx3 and newposy3.
    const std::string n = std::to_string(number);
    button.Place(layout.Int((std::string(kind) + "posx" + n).c_str()),
                 layout.Int((std::string(kind) + "posy" + n).c_str()));
}

// Every button of the screen, in the order of the press step.
template <typename F>
void ForEachButton(SaveSlotScreen& screen, F&& f) {
    // New 1 to 5, then Read 1 to 5, then Cancel.
    for (Button& button : screen.newButtons) {
        f(button);
    }
    for (Button& button : screen.readButtons) {
        f(button);
    }
    f(screen.cancel);
}

// The release of the left button: the first New clicked, the first Read
// clicked, then Cancel.
SaveSlotClicks ReleaseStep(SaveSlotScreen& screen, int px, int py) {
    SaveSlotClicks clicks;
    // Stops at the first New that reports a click, so newSlot is the lowest such index.
    for (int k = 0; k < kSlotCount; ++k) {
        if (screen.newButtons[k].OnMouseUp(px, py)) {
            clicks.newSlot = k;
            break;
        }
    }
    for (int k = 0; k < kSlotCount; ++k) {
        if (screen.readButtons[k].OnMouseUp(px, py)) {
            clicks.readSlot = k;
            break;
        }
    }
    // Cancel is checked whatever New and Read gave.
    clicks.cancel = screen.cancel.OnMouseUp(px, py);
    return clicks;
}

}  // namespace

void LoadSaveSlots(SaveSlotScreen& screen, Sounds& sounds) {
    LayoutScript layout("save slots", "res/read.pak", "script/read.luac");
    screen.font = MakeScreenFont("save slots", layout.Int("font_size"));
    screen.background = layout.AnimationCopy("back");
    screen.backX = layout.Int("back_posx");
    screen.backY = layout.Int("back_posy");
    LoadButton(screen.cancel, layout, "cancel", "cancel", &sounds);
    // The five New buttons share one animation, each with its own copy; so
    // do the five Read buttons.
    const std::unique_ptr<hgeAnimation> newLooks = layout.AnimationCopy("new");
    const int newNum = layout.Int("new_num");
    for (Button& button : screen.newButtons) {
        button.Load(*newLooks, newNum, &sounds);
    }
    const std::unique_ptr<hgeAnimation> readLooks = layout.AnimationCopy("read");
    const int readNum = layout.Int("read_num");
    for (Button& button : screen.readButtons) {
        button.Load(*readLooks, readNum, &sounds);
    }
    // Slots count from 1 in the keys, so button k reads the keys numbered k + 1.
    for (int k = 0; k < kSlotCount; ++k) {
        PlaceNumbered(screen.newButtons[k], layout, "new", k + 1);
    }
    for (int k = 0; k < kSlotCount; ++k) {
        PlaceNumbered(screen.readButtons[k], layout, "read", k + 1);
    }
    screen.nameX = layout.Int("font_posx");
    screen.nameY = layout.Int("font_posy");
    screen.lineStep = layout.Int("font_dify");
    // Taken last, after every lookup in the layout.
    screen.resources = layout.TakeManager();
}

SaveSlotClicks UpdateSaveSlots(SaveSlotScreen& screen, const HGE& hge, const PlayerSave& slots,
                               Navigation& navigation) {
    SaveSlotClicks clicks;
    const MousePoint mouse = ReadMouse(hge);
    ForEachButton(screen, [&](Button& button) { button.UpdateHover(mouse.x, mouse.y); });
    // Eleven entries: index 2k is New of slot k, 2k + 1 is Read of slot k, and the last is Cancel.
    // The second values put each slot's pair on row k and Cancel on row 5.
    std::array<FocusTarget, 2 * kSlotCount + 1> targets;
    // Recomputed every frame from slots. If slot 0 is unused and slot 1 is used, first becomes 3
    // (Read of slot 1). With no slot in use it stays 0 (New of slot 0). Once set, it cannot return
    // to 0, so the earliest used slot wins.
    screen.focus.first = 0;
    for (int k = 0; k < kSlotCount; ++k) {
        targets[static_cast<size_t>(2 * k)] = {&screen.newButtons[static_cast<size_t>(k)], k};
        targets[static_cast<size_t>(2 * k + 1)] = {&screen.readButtons[static_cast<size_t>(k)], k};
        if (screen.focus.first == 0 && slots.slots[static_cast<size_t>(k)].used == 1) {
            screen.focus.first = 2 * k + 1;
        }
    }
    targets.back() = {&screen.cancel, kSlotCount};
    UpdateFocus(screen.focus, targets, navigation, mouse);
    const bool down = hge.Input_GetKeyState(HGEK_LBUTTON);
    // Only the frame the left button goes down presses the buttons.
    if (screen.left.Take(down) == Edge::Down) {
        ForEachButton(screen, [&](Button& button) { button.OnMouseDown(mouse.x, mouse.y); });
    }
    if (!down) {
        // Runs on every frame the button is up, not only on the frame it comes up.
        clicks = ReleaseStep(screen, mouse.x, mouse.y);
        const bool clicked = clicks.newSlot >= 0 || clicks.readSlot >= 0 || clicks.cancel;
        if (!clicked) {
            // The keys are consulted only when the mouse clicked nothing this frame.
            Button* button = ActivatedButton(screen.focus, targets, navigation);
            if (button == nullptr && TakeBack(navigation)) {
                button = &screen.cancel;
            }
            if (button != nullptr) {
                const MousePoint at = PressButton(*button);
                // The key path replaces the clicks with a release at a point on the chosen button.
                clicks = ReleaseStep(screen, at.x, at.y);
            }
        }
    }
    // The marker is hidden on a frame that clicked anything.
    ShowFocus(screen.focus, targets, navigation,
              clicks.newSlot < 0 && clicks.readSlot < 0 && !clicks.cancel);
    if (screen.background) {
        // This screen takes its delta from the timer rather than from a parameter.
        screen.background->Update(hge.Timer_GetDelta());
    }
    return clicks;
}

void RenderSaveSlots(SaveSlotScreen& screen, const PlayerSave& slots) {
    if (screen.background) {
        screen.background->Render(static_cast<float>(screen.backX),
                                  static_cast<float>(screen.backY));
    }
    // Buttons are drawn before the names, so the names end up on top.
    ForEachButton(screen, [](Button& button) { button.Render(); });
    if (!screen.font) {
        return;
    }
    for (int i = 0; i < kSlotCount; ++i) {
        // Only a slot marked 1 shows its name; a gap stays where one is not.
        if (slots.slots[i].used != 1) {
            continue;
        }
        const int x = screen.backX + screen.nameX;
        // For example, with backY 50, nameY 80 and lineStep 40, slot 2's name is drawn at y 210.
        const int y = screen.backY + screen.nameY + i * screen.lineStep;
        screen.font->PrintFormatted(static_cast<float>(x), static_cast<float>(y), "%s",
                                    slots.slots[i].name.c_str());
    }
}
