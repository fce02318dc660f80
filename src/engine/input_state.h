// The keyboard and mouse as the game sees them: which keys are held, which
// went down or up during this frame, and where the mouse is.
#pragma once

#include "engine/hge.h"

#include <array>

struct InputState {
    static constexpr int kKeyCount = 256;
    // What the frame sees. A key that went down and up again between two
    // frames stays held for one frame: its release is deferred, never lost.
    std::array<bool, kKeyCount> held{};
    std::array<bool, kKeyCount> wentDown{};
    std::array<bool, kKeyCount> wentUp{};
    // The keys as they are right now, in the order the events came.
    std::array<bool, kKeyCount> down{};
    // Released this frame after going down this frame: let go next frame.
    std::array<bool, kKeyCount> releaseDeferred{};
    std::array<float, kKeyCount> amount{};  // how far each key was last pressed; counts while held
    float mouseX = 0, mouseY = 0;

    // Starts a frame: forgets the edges of the previous one and lets go of
    // the keys whose release was deferred; held keys stay held.
    void BeginFrame();
    // Updates keys and mouse for one event. Auto-repeated key downs make no
    // new edge.
    void Apply(const InputEvent& event);
};
