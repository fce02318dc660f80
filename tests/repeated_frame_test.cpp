// A frame that would draw exactly what the window still shows is neither
// drawn nor shown again; any change to the draws or to a picture's pixels,
// and anything that spoils the shown frame, draws it whole.
#include "engine/hge.h"
#include "engine/offscreen/offscreen_backend.h"
#include "offscreen_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The offscreen backend, counting what it shows, with a window's promise
// that the last frame stays on screen until the test says it was spoilt.
class ShowingBackend : public OffscreenBackend {
public:
    void Present() override {
        ++presents;
        OffscreenBackend::Present();
    }
    bool ShowsLastFrame() const override { return intact; }

    int presents = 0;
    bool intact = true;
};

class RepeatedFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<ShowingBackend>();
        backend = owned.get();
        OffscreenEngine engine =
            StartOffscreenEngine({.width = 16, .height = 16, .backend = std::move(owned)});
        hge = engine.hge;
        ASSERT_EQ(engine.error, "");
        tex = hge->Texture_Create(4, 4);
        Fill(0xFF3060A0);
    }
    void TearDown() override {
        hge->Texture_Free(tex);
        StopOffscreenEngine(hge);
    }

    void Fill(DWORD colour) {
        DWORD* pixels = hge->Texture_Lock(tex, false);
        ASSERT_NE(pixels, nullptr);
        for (int i = 0; i < 16; ++i) {
            pixels[i] = colour;
        }
        hge->Texture_Unlock(tex);
    }
    // One frame: a clear, a line and the texture as a 4x4 quad at x.
    void Scene(float x, const std::function<void()>& during = {}) {
        ASSERT_TRUE(hge->Gfx_BeginScene());
        hge->Gfx_Clear(0xFF000000);
        hge->Gfx_RenderLine(0, 15, 15, 15, 0xFFFFFFFF);
        hgeQuad quad{};
        const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            quad.v[i].x = x + corners[i][0] * 4;
            quad.v[i].y = corners[i][1] * 4;
            quad.v[i].tx = corners[i][0];
            quad.v[i].ty = corners[i][1];
            quad.v[i].col = 0xFFFFFFFF;
        }
        quad.tex = tex;
        quad.blend = BLEND_DEFAULT;
        hge->Gfx_RenderQuad(&quad);
        if (during) {
            during();
        }
        hge->Gfx_EndScene();
    }

    HGE* hge = nullptr;
    ShowingBackend* backend = nullptr;
    HTEXTURE tex = 0;
};

TEST_F(RepeatedFrameTest, TheSameFrameOnScreenIsNotDrawnAgain) {
    Scene(2);
    Scene(2);
    Scene(2);
    EXPECT_EQ(backend->presents, 1);
    Scene(3);  // the quad moved a pixel
    EXPECT_EQ(backend->presents, 2);
    Scene(3);
    EXPECT_EQ(backend->presents, 2);
}

TEST_F(RepeatedFrameTest, ChangedPixelsOrASpoiltWindowDrawTheFrame) {
    Scene(2);
    Fill(0xFFA06030);  // the same draws of a picture written since
    Scene(2);
    EXPECT_EQ(backend->presents, 2);

    backend->intact = false;  // exposed or resized: what was shown is gone
    Scene(2);
    EXPECT_EQ(backend->presents, 3);
    backend->intact = true;
    Scene(2);
    EXPECT_EQ(backend->presents, 3);
}

TEST_F(RepeatedFrameTest, AFrameWithDrawsMadeBeforeItsEndIsNeverTakenAsShown) {
    // A texture written in the middle of the scene makes the draws so far at
    // once; such a frame is drawn, and the next one too.
    Scene(2, [this] { Fill(0xFF3060A0); });
    Scene(2);
    EXPECT_EQ(backend->presents, 2);
    Scene(2);
    EXPECT_EQ(backend->presents, 2);
}

}  // namespace
