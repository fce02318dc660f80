// A backend without a display: it draws into an in-memory surface with
// SDL's software renderer and runs on a virtual clock, so the same input
// gives the same pictures on every run. Tests and the replay tool drive the
// game through its frame hooks.
#pragma once

#include "engine/backend.h"
#include "engine/gamepad.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class OffscreenBackend : public Backend {
public:
    // Called at the start of every frame with the number of the frame about
    // to run (from 1); it may feed events with HGE::DeliverEvent.
    using BeforeFrame = std::function<void(HGE& engine, int frame)>;
    // Called after the frame was rendered; returning false ends the loop.
    using AfterFrame = std::function<bool(int frame)>;

    OffscreenBackend() = default;
    ~OffscreenBackend() override;
    OffscreenBackend(const OffscreenBackend&) = delete;
    OffscreenBackend& operator=(const OffscreenBackend&) = delete;

    // Replaces the configured frame rate; takes effect at Open.
    void SetFps(int fps) { fpsOverride_ = fps; }
    // Draws the picture into a surface of that size, as a window of that
    // size would show it: scaled with the aspect kept, centred, and with
    // textures at the matching pixel density. Takes effect at Open; without
    // it the surface has the picture's own size.
    void SetWindowSize(int width, int height) { windowSize_ = {width, height}; }
    void SetBeforeFrame(BeforeFrame hook) { beforeFrame_ = std::move(hook); }
    void SetAfterFrame(AfterFrame hook) { afterFrame_ = std::move(hook); }

    // The picture as drawn so far (the engine's held draws and SDL's pending
    // drawing are made first).
    SDL_Surface* Surface();
    // Writes the current picture as a PNG file; false with SDL's reason on
    // stderr when that fails.
    bool SavePng(const std::string& path);
    // The number of the frame running now, or of the last one run.
    int Frame() const { return frame_; }
    // Every frame's delta in seconds: exactly 1/fps.
    float FrameDelta() const { return frameDelta_; }
    // The URL of the last OpenURL call; empty when there was none.
    const std::string& LastURL() const { return lastUrl_; }
    // The last place text input was reported at, in logical pixels.
    const SDL_Rect& TextInputRect() const { return textInputRect_; }

    // Virtual game controllers (SDL's virtual joysticks, which its
    // game-controller layer takes for pads). A pad plugged in is open at once;
    // its buttons and axes reach the game with the next frame's events.
    // AttachPad gives the pad's number, or -1 with SDL's reason on stderr.
    int AttachPad();
    // Pulls the pad out; false for a pad that is not plugged in.
    bool DetachPad(int pad);
    // button and axis are SDL's numbers (PadButtonFromName, PadAxisFromName);
    // an axis value runs from -32768 to 32767. False for a pad not plugged in.
    bool SetPadButton(int pad, int button, bool down);
    bool SetPadAxis(int pad, int axis, Sint16 value);
    // The pads plugged in, in the order they were attached.
    int PadCount() const { return static_cast<int>(pads_.size()); }

    bool Open(const BackendConfig& config, std::string& error) override;
    void Close() override;
    SDL_Renderer* Renderer() override { return renderer_; }
    int PixelDensity() const override { return density_; }

    void PumpEvents(HGE& engine) override;
    float NextFrameDelta() override;
    void Present() override;
    void SetDrawFlush(std::function<void()> flush) override { drawFlush_ = std::move(flush); }
    bool EndFrame() override;

    std::uint64_t ClockMillis() override;
    void SetClipboardText(const std::string& utf8) override { clipboard_ = utf8; }
    std::string GetClipboardText() override { return clipboard_; }
    bool OpenURL(const std::string& url) override;
    void SetTextInputRect(const SDL_Rect& rect) override { textInputRect_ = rect; }

private:
    std::optional<int> fpsOverride_;
    std::optional<std::pair<int, int>> windowSize_;
    int density_ = 1;
    BeforeFrame beforeFrame_;
    AfterFrame afterFrame_;
    std::function<void()> drawFlush_;

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    float frameDelta_ = 1.0f / 60;
    int frame_ = 0;
    double virtualSeconds_ = 0;
    std::string clipboard_;
    std::string lastUrl_;
    SDL_Rect textInputRect_{};

    Gamepads gamepads_;
    std::vector<SDL_Joystick*> pads_;  // the virtual joysticks attached, kept open to drive them
    SDL_Joystick* Pad(int pad) const;
};
