// The backend of the real game: an SDL window with a renderer, keyboard,
// mouse and game-controller input, the system clipboard and a real-time frame clock.
#pragma once

#include "engine/backend.h"
#include "engine/gamepad.h"
#include "engine/window/window_renderer.h"

class WindowBackend : public Backend {
public:
    WindowBackend() = default;
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // Asks a child process which GL driver the window would get, while this
    // process has a single thread still; Open takes the answer. Without it
    // Open asks then, if it still can, else the driver itself.
    void StartGlProbe();
    bool Open(const BackendConfig& config, std::string& error) override;
    void Close() override;
    SDL_Renderer* Renderer() override { return renderer_; }
    // Nearest while the window shows the picture at exactly its logical
    // size (filtering changes nothing there but costs a software GL driver
    // dearly), linear once the window scales it.
    std::optional<SDL_ScaleMode> TextureScaleMode() const override { return scaleMode_; }
    int PixelDensity() const override { return density_; }

    void PumpEvents(HGE& engine) override;
    float NextFrameDelta() override;
    void Present() override;
    bool ShowsLastFrame() const override { return shown_; }
    // Ends the loop once BUBBLEHIVE_FRAMES frames (a positive number in the
    // environment at Open) have been presented, and then also writes when the
    // first one was shown to stderr; the benchmarks time the start-up with
    // BUBBLEHIVE_FRAMES=1.
    bool EndFrame() override;

    std::uint64_t ClockMillis() override;
    void SetClipboardText(const std::string& utf8) override;
    std::string GetClipboardText() override;
    bool OpenURL(const std::string& url) override;
    void ShowErrorBox(const std::string& caption, const std::string& text) override;
    void SetTextInputRect(const SDL_Rect& rect) override;

    // Borderless fullscreen on the window's display, or back to the window;
    // F11 and Alt+Enter do it.
    void ToggleFullscreen();
    static bool IsFullscreenKey(const SDL_KeyboardEvent& key);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    Gamepads gamepads_;
    GlProbe glProbe_;
    int logicalWidth_ = 0, logicalHeight_ = 0;
    SDL_Rect textInputRect_{};  // logical pixels
    bool fullscreen_ = false;
    SDL_Rect windowed_{};  // where the window was before fullscreen
    SDL_ScaleMode scaleMode_ = SDL_ScaleModeLinear;
    int density_ = 1;
    // Takes the filtering and the pixel density from the window's size.
    void UpdateScaleMode();

    // Frame pacing. With a fixed rate, or without working vsync, the loop
    // sleeps to a deadline every sleepPeriod_ seconds.
    double sleepPeriod_ = 0;
    double refreshPeriod_ = 1.0 / 60;
    bool vsync_ = false;
    int fastFrames_ = 0;  // vsync frames that came far too soon
    bool firstFrame_ = true;
    Uint64 lastFrame_ = 0;
    Uint64 deadline_ = 0;

    int frameLimit_ = 0;  // 0: no limit
    int framesShown_ = 0;
    // The last presented frame is on screen and nothing (a resize, an
    // expose, a new renderer) has spoilt it since.
    bool shown_ = false;
};
