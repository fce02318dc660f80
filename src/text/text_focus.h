// Which text box takes the keyboard: one focus for the whole program, held in
// App and shared by every box. The keyboard routing (text_input_routing.h)
// feeds the focused box; a box takes and drops the focus itself.
#pragma once

#include "engine/hge.h"

struct TextBox;

struct TextInputRouting {
    TextBox* focused = nullptr;  // the box that receives keyboard input, or none
    HGE* hge = nullptr;          // the engine the hook is installed in; none before

    TextInputRouting() = default;
    // Takes the hook out again.
    ~TextInputRouting() {
        if (hge != nullptr) {
            hge->System_SetInputHook(nullptr);
            hge->Release();
        }
    }
    TextInputRouting(const TextInputRouting&) = delete;
    TextInputRouting& operator=(const TextInputRouting&) = delete;
};
