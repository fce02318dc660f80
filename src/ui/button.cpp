/*
 * Implements the button's mouse state machine, its drawing and its loading from a layout script.
 * Each frame a screen reads the mouse with ReadMouse, passes it to UpdateHover, OnMouseDown and
 * OnMouseUp, then calls Render. The state those calls leave decides, through ButtonFrame, which
 * animation frame Render shows, and the focused flag set elsewhere adds the hover look and the
 * ring.
 */
#include "ui/button.h"

#include "engine/hge.h"
#include "ui/layout_script.h"
#include "ui/sound.h"

MousePoint ReadMouse(const HGE& hge) {
    float x = 0;
    float y = 0;
    hge.Input_GetMousePos(&x, &y);
    // The cast truncates toward zero, so 10.7 becomes 10 and every hit test sees the same whole
    // pixel.
    return {static_cast<int>(x), static_cast<int>(y)};
}

void Button::Load(const hgeAnimation& source, int looks, Sounds* buttonSounds) {
    animation = std::make_unique<hgeAnimation>(source);
    num = looks;
    sounds = buttonSounds;
}

void Button::Place(int left, int top) {
    x = left;
    y = top;
    const float width = animation ? animation->GetWidth() : 0.0f;
    const float height = animation ? animation->GetHeight() : 0.0f;
    // With x 100 and a frame 63.5 wide, right is 163; Contains includes both edges, so the hit
    // area spans 64 columns.
    right = static_cast<int>(static_cast<float>(x) + width);
    bottom = static_cast<int>(static_cast<float>(y) + height);
}

bool Button::Contains(int px, int py) const {
    return px >= x && px <= right && py >= y && py <= bottom;
}

void Button::UpdateHover(int px, int py) {
    if (!enabled || state == ButtonPressed) {
        return;
    }
    state = Contains(px, py) ? ButtonHover : ButtonNormal;
}

bool Button::OnMouseDown(int px, int py) {
    if (!enabled) {
        return false;
    }
    // A press outside leaves the look alone but disarms, so a later release inside is no click.
    if (!Contains(px, py)) {
        pressed = false;
        return false;
    }
    state = ButtonPressed;
    pressed = true;
    if (sounds != nullptr) {
        PlaySound(*sounds, ButtonSound, false);
    }
    return true;
}

bool Button::OnMouseUp(int px, int py) {
    if (!enabled) {
        return false;
    }
    if (!Contains(px, py)) {
        state = ButtonNormal;
        pressed = false;
        return false;
    }
    state = ButtonHover;
    // Only a press that began inside counts, so dragging onto the button and releasing there is
    // not a click.
    const bool clicked = pressed;
    pressed = false;
    return clicked;
}

int ButtonFrame(int looks, int state) {
    switch (looks) {
        case 1:
            return 0;
        case 2:
            // Two looks give normal and hover only; the pressed state shows frame 0.
            return state == ButtonHover ? 1 : 0;
        case 3:
        case 4:
            // With three or four looks the state value is itself the frame: 0, 1 or 2.
            return state;
        default:
            return -1;
    }
}

void Button::Render() {
    if (!animation) {
        return;
    }
    const int look = focused && state == ButtonNormal ? ButtonHover : state;
    const int frame = ButtonFrame(num, look);
    if (frame >= 0) {
        animation->SetFrame(frame);
    }
    animation->Render(static_cast<float>(x), static_cast<float>(y));
    if (focused) {
        RenderFocusRing(x, y, right, bottom);
    }
}

void RenderFocusRing(int left, int top, int right, int bottom) {
    constexpr DWORD kDark = 0xFF202020;
    constexpr DWORD kLight = 0xFFFFF8E0;
    constexpr DWORD kBands[] = {kDark, kLight, kLight, kLight, kDark};
    HGE* hge = hgeCreate(HGE_VERSION);
    for (int band = 0; band < 5; ++band) {
        // Bands sit 2 to 6 pixels out: with left 100 the vertical lines fall at x 98, 97, 96, 95
        // and 94, dark, light, light, light, dark.
        const float out = static_cast<float>(kFocusRingGap + band);
        const float x1 = static_cast<float>(left) - out;
        const float y1 = static_cast<float>(top) - out;
        const float x2 = static_cast<float>(right) + out;
        const float y2 = static_cast<float>(bottom) + out;
        const DWORD colour = kBands[band];
        hge->Gfx_RenderLine(x1, y1, x2, y1, colour);
        hge->Gfx_RenderLine(x2, y1, x2, y2, colour);
        hge->Gfx_RenderLine(x2, y2, x1, y2, colour);
        hge->Gfx_RenderLine(x1, y2, x1, y1, colour);
    }
    hge->Release();
}

void LoadButton(Button& button, LayoutScript& layout, const char* nameKey,
                const std::string& prefix, Sounds* sounds) {
    button.animation = layout.AnimationCopy(nameKey);
    button.num = layout.Int((prefix + "_num").c_str());
    button.sounds = sounds;
    // Place comes after the animation is set, because it reads the frame size for right and
    // bottom.
    button.Place(layout.Int((prefix + "_posx").c_str()), layout.Int((prefix + "_posy").c_str()));
}
