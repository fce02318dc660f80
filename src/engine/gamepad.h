// Game controllers through SDL's game-controller layer and its mapping
// database, turned into the virtual keys the game already knows: the D-pad
// and the left stick are the arrow keys, A (the south button) is Enter and
// Space, B (east) and Start are Esc. The stick holds its arrow key with the
// deflection past the dead zone as the key's amount. Pads come and go while
// the game runs; a pad pulled out lets go of its keys and reports PadLost.
#pragma once

#include "engine/hge.h"

#include <SDL.h>

#include <array>
#include <string_view>
#include <vector>

// The stick's dead zone, as a fraction of its full deflection.
inline constexpr float kStickDeadZone = 0.25f;

// The amount a stick position gives its arrow key: 0 inside the dead zone,
// rising to 1 at full deflection. raw is SDL's axis value.
float StickAmount(Sint16 raw);

// SDL's names of a controller button ("a", "b", "start", "dpup", ...) and axis
// ("leftx", "lefty", ...); -1 for an unknown name.
int PadButtonFromName(std::string_view name);
int PadAxisFromName(std::string_view name);

class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Starts SDL's game-controller layer; false, with a line on stderr, when
    // it cannot (the game then runs without pads).
    bool Open();
    void Close();
    bool IsOpen() const { return open_; }

    // Opens the controller at a joystick device index at once, before its
    // added event arrives; false when SDL cannot.
    bool OpenDevice(int deviceIndex);
    // Takes one SDL event: controller events become key events delivered to
    // the engine. False for an event that is not a controller's.
    bool HandleEvent(const SDL_Event& event, HGE& engine);

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
        std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttons{};
        Sint16 stickX = 0;
        Sint16 stickY = 0;
    };
    // The keys a pad stands for, and how far each is pressed now.
    static constexpr int kKeys[] = {HGEK_ENTER, HGEK_SPACE, HGEK_ESCAPE, HGEK_LEFT,
                                    HGEK_UP,    HGEK_RIGHT, HGEK_DOWN,   HGEK_F1};
    static constexpr int kKeyCount = sizeof kKeys / sizeof kKeys[0];

    Pad* Find(SDL_JoystickID id);
    // Works out what every pad holds now and delivers the differences.
    void DeliverKeys(HGE& engine);

    bool open_ = false;
    std::vector<Pad> pads_;
    std::array<float, kKeyCount> delivered_{};  // the amounts the engine has been told
};
