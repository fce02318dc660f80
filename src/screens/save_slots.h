// The save-slot screen, where a game begins: the five slots with the names
// of those in use, and for each a New button (a new game in this slot,
// after the name input) and a Read button (continue the game stored in it).
// It runs over the start menu while MenuState is SaveSlots.
#pragma once

#include "engine/animation.h"
#include "engine/resource_manager.h"
#include "save/save_data.h"
#include "text/gfx_font.h"
#include "ui/button.h"
#include "ui/button_focus.h"
#include "ui/press_edge.h"

#include <array>
#include <memory>

class HGE;
struct Sounds;

struct SaveSlotScreen {
    std::unique_ptr<hgeResourceManager> resources;
    std::unique_ptr<GfxFont> font;  // white; null when no face could be opened
    std::unique_ptr<hgeAnimation> background;
    int backX = 0;
    int backY = 0;
    std::array<Button, kSlotCount> newButtons;
    std::array<Button, kSlotCount> readButtons;
    Button cancel;
    int nameX = 0;  // slot 1's name, relative to the background
    int nameY = 0;
    int lineStep = 0;  // from one slot's name to the next
    PressEdge left;    // the left button
    // Row by row: New and Read of each slot side by side, then Cancel; first
    // on Read of the first slot in use (a game to continue), else New of slot 1.
    ButtonFocus focus;
};

// Reads script/read.luac and res/read.pak and makes the names' font (the
// player file is read beside it, by LoadPlayerSlots).
void LoadSaveSlots(SaveSlotScreen& screen, Sounds& sounds);
// What a frame's release clicked: the first New and the first Read clicked
// (-1 for none) and Cancel; the caller acts on them in that order.
struct SaveSlotClicks {
    int newSlot = -1;
    int readSlot = -1;
    bool cancel = false;
};

// Run while MenuState is SaveSlots: the buttons, then the release step (New,
// Read, Cancel) on every frame the left button is up, then the background.
// Enter clicks the focused button, Esc clicks Cancel; the keys first find
// Read of the first slot in use in slots.
SaveSlotClicks UpdateSaveSlots(SaveSlotScreen& screen, const HGE& hge, const PlayerSave& slots,
                               Navigation& navigation);
// The background, the buttons, and the names of the slots in use.
void RenderSaveSlots(SaveSlotScreen& screen, const PlayerSave& slots);
