// Cheaper drawing with the same picture: the opaque part of a decoded
// picture, which draws a later opaque quad hides completely, and a scene
// drawn with those left out matching the same draws made one by one.
#include "engine/draw_queue.h"
#include "engine/opaque_area.h"
#include "offscreen_engine.h"
#include "temp_folder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr DWORD kOpaque = 0xFF2040C0;
constexpr DWORD kRim = 0x80C02020;

// A width x height picture: opaque inside, `rim` pixels of kRim around it.
std::vector<DWORD> Framed(int width, int height, int rim) {
    std::vector<DWORD> pixels(static_cast<size_t>(width) * height, kOpaque);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (x < rim || y < rim || x >= width - rim || y >= height - rim) {
                pixels[static_cast<size_t>(y) * width + x] = kRim;
            }
        }
    }
    return pixels;
}

TEST(OpaqueAreaTest, FindsAnOpaqueRectangleAroundTheCentre) {
    std::vector<DWORD> notched = Framed(10, 8, 0);
    notched[0] = kRim;  // one see-through corner pixel
    std::vector<DWORD> hole = Framed(10, 8, 0);
    hole[4 * 10 + 5] = 0;  // the centre pixel
    std::vector<DWORD> band = Framed(10, 8, 0);
    for (int x = 0; x < 10; x += 3) {
        band[x] = band[7 * 10 + x] = kRim;  // rows 0 and 7 broken every third pixel
    }
    const struct {
        const char* name;
        std::vector<DWORD> pixels;
        int width, height;
        PixelRect expected;
    } cases[] = {
        {"all opaque", Framed(6, 4, 0), 6, 4, {0, 0, 6, 4}},
        {"see-through rim", Framed(10, 8, 1), 10, 8, {1, 1, 9, 7}},
        {"wide rim", Framed(12, 12, 3), 12, 12, {3, 3, 9, 9}},
        {"see-through centre", hole, 10, 8, {}},
        {"one corner pixel", notched, 10, 8, {1, 0, 10, 8}},
        {"broken top and bottom rows", band, 10, 8, {0, 1, 10, 7}},
        {"all see-through", Framed(6, 4, 3), 6, 4, {}},
        {"no pixels", {}, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelRect area = OpaqueArea(c.pixels, c.width, c.height);
        EXPECT_EQ(area.left, c.expected.left);
        EXPECT_EQ(area.top, c.expected.top);
        EXPECT_EQ(area.right, c.expected.right);
        EXPECT_EQ(area.bottom, c.expected.bottom);
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                ASSERT_EQ(c.pixels[static_cast<size_t>(y) * c.width + x] >> 24, 0xFFu)
                    << "at " << x << "," << y;
            }
        }
    }
}

// A quad of the whole texture at (x, y), w x h on the screen.
hgeQuad Quad(float x, float y, float w, float h, DWORD colour = 0xFFFFFFFF) {
    hgeQuad quad;
    const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        quad.v[i].x = x + corners[i][0] * w;
        quad.v[i].y = y + corners[i][1] * h;
        quad.v[i].tx = corners[i][0];
        quad.v[i].ty = corners[i][1];
        quad.v[i].col = colour;
    }
    return quad;
}

TEST(DrawQueueTest, HidesOnlyWhatALaterOpaqueQuadPaintsOver) {
    // An 80x80 panel texture whose texels [4, 76) are opaque, drawn at
    // (100, 100) at its size: it surely covers 106..174 both ways.
    const PixelRect core{4, 4, 76, 76};
    const SDL_Rect noClip{};
    auto panel = [&](const hgeQuad& quad, SDL_BlendMode blend = SDL_BLENDMODE_BLEND,
                     bool clipped = false, SDL_Rect clip = {}) {
        QueuedDraw draw;
        draw.blend = blend;
        draw.covers = CoveredArea(quad, blend, core, 80, 80, clipped, clip);
        draw.reach = ReachOf(draw.vertices, 1, false, noClip);
        return draw;
    };
    auto sprite = [&](float x, float y, float w, float h) {
        QueuedDraw draw;
        const hgeQuad quad = Quad(x, y, w, h);
        for (int i = 0; i < 4; ++i) {
            draw.vertices[i].position = SDL_FPoint{quad.v[i].x, quad.v[i].y};
        }
        draw.reach = ReachOf(draw.vertices, 4, false, noClip);
        return draw;
    };
    hgeQuad rotated = Quad(100, 100, 80, 80);
    rotated.v[1].y += 3;
    hgeQuad flipped = Quad(100, 100, 80, 80);
    std::swap(flipped.v[0].tx, flipped.v[1].tx);
    std::swap(flipped.v[2].tx, flipped.v[3].tx);
    const struct {
        const char* name;
        std::vector<QueuedDraw> draws;
        std::vector<bool> hidden;
    } cases[] = {
        {"inside, under a later panel",
         {sprite(110, 110, 20, 20), panel(Quad(100, 100, 80, 80))},
         {true, false}},
        {"reaching the see-through rim",
         {sprite(101, 110, 20, 20), panel(Quad(100, 100, 80, 80))},
         {false, false}},
        {"drawn after the panel",
         {panel(Quad(100, 100, 80, 80)), sprite(110, 110, 20, 20)},
         {false, false}},
        {"panel at half alpha",
         {sprite(110, 110, 20, 20), panel(Quad(100, 100, 80, 80, 0x80FFFFFF))},
         {false, false}},
        {"panel added on",
         {sprite(110, 110, 20, 20), panel(Quad(100, 100, 80, 80), SDL_BLENDMODE_ADD)},
         {false, false}},
        {"panel clipped short",
         {sprite(110, 110, 20, 20),
          panel(Quad(100, 100, 80, 80), SDL_BLENDMODE_BLEND, true, SDL_Rect{100, 100, 80, 20})},
         {false, false}},
        {"panel stretched twice as wide",
         {sprite(130, 110, 20, 20), panel(Quad(100, 100, 160, 80))},
         {true, false}},
        {"panel not axis-aligned", {sprite(110, 110, 20, 20), panel(rotated)}, {false, false}},
        {"panel mirrored", {sprite(110, 110, 20, 20), panel(flipped)}, {false, false}},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        MarkHiddenDraws(c.draws);
        for (size_t i = 0; i < c.draws.size(); ++i) {
            EXPECT_EQ(c.draws[i].hidden, c.hidden[i]) << "draw " << i;
        }
    }
}

// The engine with a 20x16 panel picture: a 2-pixel see-through red rim
// round an opaque blue inside.
class CoveredDrawingTest : public OffscreenEngineTest {
protected:
    void SetUp() override {
        OffscreenEngineTest::SetUp();
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 20, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        const std::vector<DWORD> pixels = Framed(20, 16, 2);
        std::copy(pixels.begin(), pixels.end(), static_cast<DWORD*>(surface->pixels));
        folder.Write("panel.png", "");
        ASSERT_EQ(IMG_SavePNG(surface, (folder / "panel.png").c_str()), 0);
        SDL_FreeSurface(surface);
        hge->System_SetStateString(HGE_GAMEDIR, folder.Path().string());
        panel = hge->Texture_Load("panel.png");
        ASSERT_NE(panel, 0u);
        green = SolidTexture(4, 4, 0xFF00C000);
    }

    // Sprites under the panel's inside and across its rim, then the panel.
    void DrawAll() {
        hge->Gfx_Clear(kBackground);
        hgeQuad under = Quad(13, 10, 4, 4);
        under.tex = green;
        hge->Gfx_RenderQuad(&under);
        hgeQuad across = Quad(4, 2, 6, 6);
        across.tex = green;
        hge->Gfx_RenderQuad(&across);
        const hgeQuad plain = Quad(15, 11, 1, 1, 0xFFFFFF00);  // no texture, under the inside
        hge->Gfx_RenderQuad(&plain);
        hgeQuad top = Quad(6, 4, 20, 16);
        top.tex = panel;
        hge->Gfx_RenderQuad(&top);
    }
    std::vector<DWORD> Picture() {
        std::vector<DWORD> picture;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                picture.push_back(Pixel(x, y));
            }
        }
        return picture;
    }

    TempFolder folder;
    HTEXTURE panel = 0;
    HTEXTURE green = 0;
};

TEST_F(CoveredDrawingTest, AHeldSceneShowsWhatTheSameDrawsMadeOneByOneShow) {
    // Outside a scene every draw is made at once, hidden or not.
    DrawAll();
    const std::vector<DWORD> oneByOne = Picture();
    ASSERT_TRUE(hge->Gfx_BeginScene());
    DrawAll();
    hge->Gfx_EndScene();
    EXPECT_EQ(Picture(), oneByOne);
    // The opaque inside is the picture's own colour, drawn without blending;
    // the rim shows what is under it.
    EXPECT_EQ(Pixel(16, 12), kOpaque);
    EXPECT_NE(Pixel(6, 6), Pixel(6, 14));  // over the green sprite, and over the background
}

TEST_F(CoveredDrawingTest, ATextureWrittenMidSceneKeepsItsOldPixelsForEarlierDraws) {
    ASSERT_TRUE(hge->Gfx_BeginScene());
    hge->Gfx_Clear(kBackground);
    hgeQuad left = Quad(0, 0, 4, 4);
    left.tex = green;
    hge->Gfx_RenderQuad(&left);
    DWORD* pixels = hge->Texture_Lock(green, false);
    for (int i = 0; i < 16; ++i) {
        pixels[i] = 0xFFC00000;
    }
    hge->Texture_Unlock(green);
    hgeQuad right = Quad(8, 0, 4, 4);
    right.tex = green;
    hge->Gfx_RenderQuad(&right);
    hge->Gfx_EndScene();
    EXPECT_EQ(Pixel(1, 1), 0xFF00C000u);
    EXPECT_EQ(Pixel(9, 1), 0xFFC00000u);
}

}  // namespace
