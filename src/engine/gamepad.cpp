// Game controllers as virtual keys.
#include "engine/gamepad.h"

#include "engine/diagnostic.h"

#include <algorithm>
#include <cmath>
#include <string>

// Scales the axis magnitude to 0..1 and then rescales what lies past the dead zone. For example,
// raw 16384 gives a deflection of about 0.5 and an amount of about (0.5 - 0.25) / 0.75 = 0.33. Raw
// -32768 is 32768/32767 before std::min clamps it, so it gives exactly 1.
float StickAmount(Sint16 raw) {
    const float deflection = std::min(1.0f, std::fabs(static_cast<float>(raw)) / 32767.0f);
    if (deflection <= kStickDeadZone) {
        return 0.0f;
    }
    return (deflection - kStickDeadZone) / (1.0f - kStickDeadZone);
}

// The string_view is copied into a std::string because SDL needs a null-terminated name.
int PadButtonFromName(std::string_view name) {
    const SDL_GameControllerButton button =
        SDL_GameControllerGetButtonFromString(std::string(name).c_str());
    return button == SDL_CONTROLLER_BUTTON_INVALID ? -1 : static_cast<int>(button);
}

int PadAxisFromName(std::string_view name) {
    const SDL_GameControllerAxis axis =
        SDL_GameControllerGetAxisFromString(std::string(name).c_str());
    return axis == SDL_CONTROLLER_AXIS_INVALID ? -1 : static_cast<int>(axis);
}

Gamepads::~Gamepads() {
    Close();
}

// Calling Open again is harmless. open_ is set only after a successful init, so Close makes one
// SDL_QuitSubSystem for that one init.
bool Gamepads::Open() {
    if (open_) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Diagnose("game controllers", Format("not available: %s", SDL_GetError()));
        return false;
    }
    open_ = true;
    return true;
}

// The record of delivered amounts is zeroed without sending events. After a later Open, the first
// DeliverKeys therefore compares against nothing being held.
void Gamepads::Close() {
    if (!open_) {
        return;
    }
    for (Pad& pad : pads_) {
        SDL_GameControllerClose(pad.controller);
    }
    pads_.clear();
    delivered_.fill(0.0f);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    open_ = false;
}

Gamepads::Pad* Gamepads::Find(SDL_JoystickID id) {
    for (Pad& pad : pads_) {
        if (pad.id == id) {
            return &pad;
        }
    }
    return nullptr;
}

// Pads are keyed by joystick instance ID, not device index. The added event that follows an early
// OpenDevice finds the pad already open and returns true without opening it twice.
bool Gamepads::OpenDevice(int deviceIndex) {
    if (!open_ || !SDL_IsGameController(deviceIndex)) {
        return false;
    }
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (Find(id) != nullptr) {
        return true;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        Diagnose("game controllers",
                 Format("cannot open controller %d: %s", deviceIndex, SDL_GetError()));
        return false;
    }
    Pad pad;
    pad.controller = controller;
    pad.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    pads_.push_back(pad);
    return true;
}

// In an added event, cdevice.which is a device index. In a removed event, it is a joystick
// instance ID, which is why only removal searches pads_ by id.
bool Gamepads::HandleEvent(const SDL_Event& event, HGE& engine) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            OpenDevice(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = std::find_if(pads_.begin(), pads_.end(),
                                   [&](const Pad& pad) { return pad.id == event.cdevice.which; });
            // A removal for a pad never opened here is still reported as handled.
            if (it == pads_.end()) {
                return true;
            }
            SDL_GameControllerClose(it->controller);
            pads_.erase(it);
            // Whatever the pad held is let go before the game hears it is gone.
            DeliverKeys(engine);
            InputEvent lost;
            lost.kind = InputEvent::Kind::PadLost;
            engine.DeliverEvent(lost);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // The button index is checked before it indexes the buttons array.
            if (Pad* pad = Find(event.cbutton.which);
                pad != nullptr && event.cbutton.button < SDL_CONTROLLER_BUTTON_MAX) {
                pad->buttons[event.cbutton.button] = event.type == SDL_CONTROLLERBUTTONDOWN;
                DeliverKeys(engine);
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // Only the left stick is kept. Other axes still run DeliverKeys, which sends nothing
            // when no amount changed.
            if (Pad* pad = Find(event.caxis.which)) {
                if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                    pad->stickX = event.caxis.value;
                } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                    pad->stickY = event.caxis.value;
                }
                DeliverKeys(engine);
            }
            return true;
        // Raw joystick events are reported as handled so the caller does not treat them as
        // unknown.
        case SDL_CONTROLLERDEVICEREMAPPED:
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
        case SDL_JOYAXISMOTION:
        case SDL_JOYBALLMOTION:
        case SDL_JOYHATMOTION:
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            return true;  // the controller events above carry what matters
        default:
            return false;
    }
}

// Every call rebuilds the wanted amounts from all pads. Taking the maximum per key means a key
// stays held while any pad holds it, and a zero never lowers another pad's press.
void Gamepads::DeliverKeys(HGE& engine) {
    std::array<float, kKeyCount> wanted{};
    auto hold = [&wanted](int key, float amount) {
        for (int i = 0; i < kKeyCount; ++i) {
            if (kKeys[i] == key) {
                wanted[i] = std::max(wanted[i], amount);
            }
        }
    };
    for (const Pad& pad : pads_) {
        auto button = [&pad](SDL_GameControllerButton b) { return pad.buttons[b] ? 1.0f : 0.0f; };
        hold(HGEK_ENTER, button(SDL_CONTROLLER_BUTTON_A));
        hold(HGEK_SPACE, button(SDL_CONTROLLER_BUTTON_A));
        hold(HGEK_ESCAPE, button(SDL_CONTROLLER_BUTTON_B));
        hold(HGEK_ESCAPE, button(SDL_CONTROLLER_BUTTON_START));
        hold(HGEK_F1, button(SDL_CONTROLLER_BUTTON_BACK));
        hold(HGEK_UP, button(SDL_CONTROLLER_BUTTON_DPAD_UP));
        hold(HGEK_DOWN, button(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
        hold(HGEK_LEFT, button(SDL_CONTROLLER_BUTTON_DPAD_LEFT));
        hold(HGEK_RIGHT, button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
        const float across = StickAmount(pad.stickX);
        // A negative axis value is left or up. At rest, StickAmount(0) is 0 and adds nothing to
        // RIGHT or DOWN.
        hold(pad.stickX < 0 ? HGEK_LEFT : HGEK_RIGHT, across);
        const float upDown = StickAmount(pad.stickY);
        hold(pad.stickY < 0 ? HGEK_UP : HGEK_DOWN, upDown);
    }
    // Only changed keys produce events. For example, going from 0 to 1 (a button) is KeyDown, from
    // 0.4 to 0.7 (the stick) is KeyAmount, and from 0.7 to 0 is KeyUp.
    for (int i = 0; i < kKeyCount; ++i) {
        if (wanted[i] == delivered_[i]) {
            continue;
        }
        InputEvent event;
        event.key = kKeys[i];
        event.amount = wanted[i];
        if (wanted[i] == 0.0f) {
            event.kind = InputEvent::Kind::KeyUp;
        } else if (delivered_[i] == 0.0f) {
            event.kind = InputEvent::Kind::KeyDown;
        } else {
            event.kind = InputEvent::Kind::KeyAmount;
        }
        delivered_[i] = wanted[i];
        engine.DeliverEvent(event);
    }
}
