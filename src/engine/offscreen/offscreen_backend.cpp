// The offscreen backend: a software renderer on an ARGB surface and a clock
// that advances exactly one frame period per frame.
#include "engine/offscreen/offscreen_backend.h"

#include "engine/diagnostic.h"
#include "engine/hge.h"

#include <SDL_image.h>

#include <algorithm>

namespace {

// Closes our handle on a virtual joystick and takes the device away.
void DetachPadJoystick(SDL_Joystick* joystick) {
    // The instance id is read before the handle is closed; the device index is then searched by
    // that id, because device indices shift as devices come and go.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    SDL_JoystickClose(joystick);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) {
            SDL_JoystickDetachVirtual(i);
            return;
        }
    }
}

}  // namespace

OffscreenBackend::~OffscreenBackend() {
    Close();
}

// The logical size must be positive before anything is made; the surface then takes the size set
// by SetWindowSize if there was one, else that logical size.
bool OffscreenBackend::Open(const BackendConfig& config, std::string& error) {
    if (config.width <= 0 || config.height <= 0) {
        error = "invalid screen size " + std::to_string(config.width) + "x" +
                std::to_string(config.height);
        return false;
    }
    const auto [width, height] = windowSize_.value_or(std::pair{config.width, config.height});
    if (width <= 0 || height <= 0) {
        error = "invalid window size " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    // ARGB8888 matches the engine's 0xAARRGGBB colours, so Surface's pixels read as the game's
    // colour values.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) {
        error = std::string("cannot create the offscreen surface: ") + SDL_GetError();
        return false;
    }
    // Nearest-pixel sampling keeps the pictures exact and the same everywhere.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        error = std::string("cannot create the software renderer: ") + SDL_GetError();
        // Close frees the surface made above and nulls both pointers, so the destructor's later
        // Close finds nothing left to free.
        Close();
        return false;
    }
    // A window of another size shows the picture scaled, as the window
    // backend's does; the scripted mouse stays in logical pixels.
    SDL_RenderSetLogicalSize(renderer_, config.width, config.height);
    // The smaller of the two ratios is the scale at which the aspect-kept picture fits: an 800x600
    // picture in a 1600x1000 surface gives min(2.0, 1.67) = 1.67.
    density_ = DensityForScale(std::min(static_cast<float>(width) / config.width,
                                        static_cast<float>(height) / config.height));
    const int fps = fpsOverride_.value_or(config.fps);
    // A rate of zero or less falls back to 60; fps 30 gives 1/30 s a frame. The frame count and
    // virtual clock restart, so each Open runs from frame 1 at time 0.
    frameDelta_ = 1.0f / static_cast<float>(fps > 0 ? fps : 60);
    frame_ = 0;
    virtualSeconds_ = 0;
    return true;
}

void OffscreenBackend::Close() {
    // Each virtual pad is closed and its device detached before the controller layer, renderer and
    // surface go.
    for (SDL_Joystick* joystick : pads_) {
        DetachPadJoystick(joystick);
    }
    pads_.clear();
    gamepads_.Close();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
}

void OffscreenBackend::PumpEvents(HGE& engine) {
    // The count goes up before the hook runs, so the first frame's hook is given 1.
    ++frame_;
    if (beforeFrame_) {
        beforeFrame_(engine, frame_);
    }
    // What the frame's commands did to the virtual pads comes through SDL's
    // queue as it would from real ones.
    if (gamepads_.IsOpen()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            gamepads_.HandleEvent(event, engine);
        }
    }
}

// The pad's number is its index in pads_, so DetachPad shifts later pads down: with pads 0, 1 and
// 2, detaching 0 makes the old pad 1 into pad 0.
int OffscreenBackend::AttachPad() {
    if (!gamepads_.Open()) {
        return -1;
    }
    // SDL_zero clears every field not set below; the axis and button counts follow SDL's
    // game-controller numbering, which SetPadButton and SetPadAxis take.
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "bubblehive virtual pad";
    const int deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
    if (deviceIndex < 0) {
        Diagnose("virtual pad", Format("cannot attach: %s", SDL_GetError()));
        return -1;
    }
    SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
    if (joystick == nullptr || !gamepads_.OpenDevice(deviceIndex)) {
        Diagnose("virtual pad", Format("cannot open: %s", SDL_GetError()));
        if (joystick != nullptr) {
            DetachPadJoystick(joystick);
        }
        return -1;
    }
    // The handle stays open in pads_ because the virtual button and axis setters work through an
    // open joystick.
    pads_.push_back(joystick);
    return static_cast<int>(pads_.size()) - 1;
}

SDL_Joystick* OffscreenBackend::Pad(int pad) const {
    return pad >= 0 && pad < static_cast<int>(pads_.size()) ? pads_[static_cast<size_t>(pad)]
                                                            : nullptr;
}

bool OffscreenBackend::DetachPad(int pad) {
    SDL_Joystick* joystick = Pad(pad);
    if (joystick == nullptr) {
        return false;
    }
    DetachPadJoystick(joystick);
    pads_.erase(pads_.begin() + pad);
    return true;
}

bool OffscreenBackend::SetPadButton(int pad, int button, bool down) {
    SDL_Joystick* joystick = Pad(pad);
    return joystick != nullptr &&
           SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED) == 0;
}

bool OffscreenBackend::SetPadAxis(int pad, int axis, Sint16 value) {
    SDL_Joystick* joystick = Pad(pad);
    return joystick != nullptr && SDL_JoystickSetVirtualAxis(joystick, axis, value) == 0;
}

float OffscreenBackend::NextFrameDelta() {
    // Each frame adds exactly one period, so after n frames ClockMillis reads n*1000/fps
    // truncated: 3 frames at 60 fps give 50.
    virtualSeconds_ += frameDelta_;
    return frameDelta_;
}

void OffscreenBackend::Present() {
    if (renderer_ != nullptr) {
        SDL_RenderPresent(renderer_);
    }
}

bool OffscreenBackend::EndFrame() {
    // Without an after-frame hook the loop keeps going.
    return afterFrame_ ? afterFrame_(frame_) : true;
}

std::uint64_t OffscreenBackend::ClockMillis() {
    return static_cast<std::uint64_t>(virtualSeconds_ * 1000.0);
}

bool OffscreenBackend::OpenURL(const std::string& url) {
    // Nothing is opened: the URL is kept for LastURL and reported as opened.
    lastUrl_ = url;
    return true;
}

SDL_Surface* OffscreenBackend::Surface() {
    // The engine's held draws go to the renderer first, then SDL_RenderFlush makes the renderer's
    // pending drawing land on the surface.
    if (drawFlush_) {
        drawFlush_();
    }
    if (renderer_ != nullptr) {
        SDL_RenderFlush(renderer_);
    }
    return surface_;
}

bool OffscreenBackend::SavePng(const std::string& path) {
    SDL_Surface* surface = Surface();
    if (surface == nullptr) {
        Diagnose(path, "nothing to save, the offscreen backend is not open");
        return false;
    }
    // A window shows no alpha: save the picture opaque, as the player sees it.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    if (opaque == nullptr) {
        Diagnose(path, Format("cannot convert the picture: %s", SDL_GetError()));
        return false;
    }
    // The converted copy is freed whether or not the write worked.
    const bool saved = IMG_SavePNG(opaque, path.c_str()) == 0;
    SDL_FreeSurface(opaque);
    if (!saved) {
        Diagnose(path, Format("cannot write the picture: %s", IMG_GetError()));
        return false;
    }
    return true;
}
