// A fresh engine on the offscreen backend for a test: StartOffscreenEngine
// for any test, and OffscreenEngineTest, a fixture on it with helpers to draw
// and read back pixels.
#pragma once

#include "engine/hge.h"
#include "engine/offscreen/offscreen_backend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

// How StartOffscreenEngine sets the engine up; the defaults give a 32×24
// screen at density 1 and initiate it.
struct OffscreenOptions {
    int width = 32;  // the logical screen size
    int height = 24;
    // The window the picture is shown in, which sets the pixel density;
    // 0: the screen's own size.
    int windowWidth = 0;
    int windowHeight = 0;
    std::string gameDir{};  // HGE_GAMEDIR; empty: left as it is
    // A backend of the test's own making (a subclass); null: a plain one.
    std::unique_ptr<OffscreenBackend> backend{};
    // An engine the caller already holds, started in place of a fresh
    // reference; null: hgeCreate.
    HGE* engine = nullptr;
    bool initiate = true;  // false: the caller sets more state and initiates it
};

struct OffscreenEngine {
    HGE* hge = nullptr;                   // the caller's reference (see StopOffscreenEngine)
    OffscreenBackend* backend = nullptr;  // owned by the engine
    std::string error;                    // why it did not start; empty when it did
};

// An engine on the offscreen backend as the options say. State the test
// wants set before initiation goes on options.engine first, or after this
// with initiate false. A failed System_Initiate, or a backend that did not
// take (an earlier test leaked an initiated engine), leaves the reason in
// error; a test checks it with ASSERT_EQ(engine.error, "").
inline OffscreenEngine StartOffscreenEngine(OffscreenOptions options = {}) {
    OffscreenEngine started;
    started.hge = options.engine ? options.engine : hgeCreate(HGE_VERSION);
    HGE& hge = *started.hge;
    if (!options.gameDir.empty()) {
        hge.System_SetStateString(HGE_GAMEDIR, options.gameDir);
    }
    hge.System_SetStateInt(HGE_SCREENWIDTH, options.width);
    hge.System_SetStateInt(HGE_SCREENHEIGHT, options.height);
    std::unique_ptr<OffscreenBackend> backend =
        options.backend ? std::move(options.backend) : std::make_unique<OffscreenBackend>();
    if (options.windowWidth > 0 && options.windowHeight > 0) {
        backend->SetWindowSize(options.windowWidth, options.windowHeight);
    }
    started.backend = backend.get();
    hge.System_SetBackend(std::move(backend));
    if (hge.System_GetBackend() != started.backend) {
        started.error = "an engine reference leaked from an earlier test";
        return started;
    }
    if (options.initiate && !hge.System_Initiate()) {
        started.error = "System_Initiate failed: " + hge.System_GetErrorMessage();
    }
    return started;
}

// Shuts the engine down and lets go of the reference StartOffscreenEngine took.
inline void StopOffscreenEngine(HGE* hge) {
    hge->System_Shutdown();
    hge->Release();
}

class OffscreenEngineTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 32;
    static constexpr int kHeight = 24;
    static constexpr DWORD kBackground = 0xFF000000;

    void SetUp() override {
        OffscreenEngine engine = StartOffscreenEngine({.width = kWidth, .height = kHeight});
        hge = engine.hge;
        backend = engine.backend;
        ASSERT_EQ(engine.error, "");
    }
    void TearDown() override { StopOffscreenEngine(hge); }

    // A texture of the given size with every pixel set to color.
    HTEXTURE SolidTexture(int w, int h, DWORD color) {
        HTEXTURE tex = hge->Texture_Create(w, h);
        DWORD* pixels = hge->Texture_Lock(tex, false);
        for (int i = 0; i < w * h; ++i) {
            pixels[i] = color;
        }
        hge->Texture_Unlock(tex);
        return tex;
    }
    void BeginFrame() {
        ASSERT_TRUE(hge->Gfx_BeginScene());
        hge->Gfx_Clear(kBackground);
    }
    DWORD Pixel(int x, int y) {
        SDL_Surface* surface = backend->Surface();
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        return reinterpret_cast<const DWORD*>(row)[x];
    }

    // The picture shows color on [x1, x2) by [y1, y2) and background
    // everywhere else.
    void ExpectCovered(int x1, int y1, int x2, int y2, DWORD color) {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const bool inside = x >= x1 && x < x2 && y >= y1 && y < y2;
                ASSERT_EQ(Pixel(x, y), inside ? color : kBackground) << "at " << x << "," << y;
            }
        }
    }

    HGE* hge = nullptr;
    OffscreenBackend* backend = nullptr;
};
