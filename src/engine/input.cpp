// Input events from the backend, and the key and mouse state the game reads.
#include "engine/engine_impl.h"

#include <algorithm>

namespace {

// Key 0 and codes of kKeyCount (256) or more are refused, so no event or query indexes past the
// arrays.
bool ValidKey(int key) {
    return key > 0 && key < InputState::kKeyCount;
}

}  // namespace

// Clears the edges the game read last frame, then turns each deferred release into this frame's
// wentUp. A key tapped between frames 1 and 2 is held with wentDown in frame 2 and goes up in
// frame 3.
void InputState::BeginFrame() {
    wentDown.fill(false);
    wentUp.fill(false);
    for (int key = 0; key < kKeyCount; ++key) {
        if (releaseDeferred[key]) {
            releaseDeferred[key] = false;
            held[key] = false;
            wentUp[key] = true;
        }
    }
}

void InputState::Apply(const InputEvent& event) {
    // A key that is up ignores KeyAmount, so a stick moving never presses a key by itself.
    if (event.kind == InputEvent::Kind::KeyAmount) {
        if (ValidKey(event.key) && down[event.key]) {
            amount[event.key] = std::clamp(event.amount, 0.0f, 1.0f);
        }
        return;
    }
    // Key events with an invalid code, and all other kinds, change only the mouse position, and
    // only for MouseMove.
    if ((event.kind != InputEvent::Kind::KeyDown && event.kind != InputEvent::Kind::KeyUp) ||
        !ValidKey(event.key)) {
        if (event.kind == InputEvent::Kind::MouseMove) {
            mouseX = event.x;
            mouseY = event.y;
        }
        return;
    }
    const int key = event.key;
    if (event.kind == InputEvent::Kind::KeyDown) {
        // Repeats return before anything changes, so they neither make an edge nor alter the
        // amount.
        if (event.repeat) {
            return;
        }
        down[key] = true;
        // A new press cancels a pending deferred release: down, up, down within one frame leaves
        // the key held.
        releaseDeferred[key] = false;
        amount[key] = std::clamp(event.amount, 0.0f, 1.0f);
        // held alone decides the edge, so a key still held from an earlier frame gets no second
        // wentDown.
        if (!held[key]) {
            wentDown[key] = true;
            held[key] = true;
        }
    } else if (down[key]) {
        down[key] = false;
        if (wentDown[key]) {
            // Down and up between two frames: the frame after still sees
            // it held, the one after that sees it go up.
            releaseDeferred[key] = true;
        } else {
            held[key] = false;
            wentUp[key] = true;
        }
    }
}

void HGE::Input_BeginFrame() {
    impl_->input.BeginFrame();
}

void HGE::DeliverEvent(const InputEvent& event) {
    EngineImpl& e = *impl_;
    e.input.Apply(event);
    switch (event.kind) {
        case InputEvent::Kind::FocusLost:
            if (e.focusLostFunc) {
                e.focusLostFunc();
            }
            break;
        case InputEvent::Kind::FocusGained:
            if (e.focusGainFunc) {
                e.focusGainFunc();
            }
            break;
        case InputEvent::Kind::Quit:
            e.quitPosted = true;
            break;
        case InputEvent::Kind::PadLost:
            if (e.padLostFunc) {
                e.padLostFunc();
            }
            break;
        default:
            break;
    }
    if (e.inputHook) {
        // The hook follows the events one by one: key states read inside
        // it are those of the moment of the event.
        e.inHook = true;
        e.inputHook(event);
        e.inHook = false;
    }
}

void HGE::Input_GetMousePos(float* x, float* y) const {
    *x = impl_->input.mouseX;
    *y = impl_->input.mouseY;
}

bool HGE::Input_GetKeyState(int key) const {
    const InputState& input = impl_->input;
    // Inside the input hook this answers with down, the state at that event; elsewhere with held,
    // which keeps a tapped key for one frame.
    return ValidKey(key) && (impl_->inHook ? input.down[key] : input.held[key]);
}

bool HGE::Input_KeyDown(int key) const {
    return ValidKey(key) && impl_->input.wentDown[key];
}

bool HGE::Input_KeyUp(int key) const {
    return ValidKey(key) && impl_->input.wentUp[key];
}

// amount keeps its last value after a release, so it only counts while the key is held; a released
// key reads 0.
float HGE::Input_GetKeyAmount(int key) const {
    return ValidKey(key) && impl_->input.held[key] ? impl_->input.amount[key] : 0.0f;
}
