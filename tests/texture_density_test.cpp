// Textures at the window's pixel density: a loaded texture is drawn from its
// NAME@2x twin while the picture is shown at 1.5 times its size or more, in
// the same logical rectangle; its size and lock stay logical; a texture
// without a fitting twin, or written by the game, draws its own pixels; a
// prepared texture draws the same; a change of density switches at the next
// frame, both ways.
#include "engine/hge.h"
#include "offscreen_engine.h"
#include "temp_folder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr DWORD kRed = 0xFFFF0000;
constexpr DWORD kBlue = 0xFF0000FF;
constexpr DWORD kGreen = 0xFF00FF00;
// tex/two@2x.png, 4×2, row by row: none of them red or blue.
const std::vector<DWORD> kTwin = {0xFF111111, 0xFF222222, 0xFF333333, 0xFF444444,
                                  0xFF555555, 0xFF666666, 0xFF777777, 0xFF888888};

void SavePng(const TempFolder& folder, const std::string& name, int w, int h,
             const std::vector<DWORD>& pixels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            static_cast<DWORD*>(surface->pixels)[y * surface->pitch / 4 + x] = pixels[y * w + x];
        }
    }
    folder.Write(name, "");
    ASSERT_EQ(IMG_SavePNG(surface, (folder / name).c_str()), 0);
    SDL_FreeSurface(surface);
}

// The offscreen backend with a density set by the test, whatever its size.
class DensityBackend : public OffscreenBackend {
public:
    int PixelDensity() const override {
        return forced > 0 ? forced : OffscreenBackend::PixelDensity();
    }
    int forced = 0;  // 0: the one its size gives
};

// A 2×1 picture, shown in a window of the size each test chooses.
class TextureDensityTest : public ::testing::Test {
protected:
    void SetUp() override {
        SavePng(game, "tex/two.png", 2, 1, {kRed, kBlue});
        SavePng(game, "tex/two@2x.png", 4, 2, kTwin);
        SavePng(game, "tex/plain.png", 2, 1, {kRed, kBlue});
        SavePng(game, "tex/odd.png", 2, 1, {kRed, kBlue});
        SavePng(game, "tex/odd@2x.png", 3, 2, std::vector<DWORD>(6, kGreen));
    }
    void TearDown() override {
        if (hge != nullptr) {
            StopOffscreenEngine(hge);
        }
    }
    void Start(int windowW, int windowH) {
        auto density = std::make_unique<DensityBackend>();
        backend = density.get();
        const OffscreenEngine engine = StartOffscreenEngine({.width = 2,
                                                             .height = 1,
                                                             .windowWidth = windowW,
                                                             .windowHeight = windowH,
                                                             .gameDir = game.Path().string(),
                                                             .backend = std::move(density)});
        hge = engine.hge;
        ASSERT_EQ(engine.error, "");
    }

    // Draws the whole texture over the 2×1 logical screen.
    void Draw(HTEXTURE tex) {
        hgeQuad quad;
        quad.tex = tex;
        const float corners[4][2] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            quad.v[i].x = corners[i][0];
            quad.v[i].y = corners[i][1];
            quad.v[i].tx = corners[i][0] / 2;
            quad.v[i].ty = corners[i][1];
        }
        hge->Gfx_RenderQuad(&quad);
    }
    // The window's pixels, row by row.
    std::vector<DWORD> Picture() {
        SDL_Surface* surface = backend->Surface();
        std::vector<DWORD> pixels;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const DWORD*>(
                static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
            pixels.insert(pixels.end(), row, row + surface->w);
        }
        return pixels;
    }
    std::vector<DWORD> Drawn(HTEXTURE tex) {
        EXPECT_TRUE(hge->Gfx_BeginScene());
        hge->Gfx_Clear(0xFF000000);
        Draw(tex);
        hge->Gfx_EndScene();
        return Picture();
    }

    TempFolder game;
    HGE* hge = nullptr;
    DensityBackend* backend = nullptr;
};

TEST(DensityForScaleTest, TwiceTheDetailFromOneAndAHalfTimesTheSize) {
    const struct {
        float scale;
        int density;
    } cases[] = {{0.5f, 1}, {1.0f, 1}, {1.49f, 1}, {1.5f, 2}, {2.0f, 2}, {3.0f, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(DensityForScale(c.scale), c.density) << "scale " << c.scale;
    }
}

TEST_F(TextureDensityTest, WindowSizeChoosesTheFileTheTextureIsDrawnFrom) {
    const struct {
        int w, h;
        int density;
        std::vector<DWORD> picture;
    } cases[] = {
        {2, 1, 1, {kRed, kBlue}},
        {4, 2, 2, kTwin},
        // Wider than the aspect: the picture is centred between black bars,
        // and the scale is the smaller of the two.
        {6,
         2,
         2,
         {0xFF000000, kTwin[0], kTwin[1], kTwin[2], kTwin[3], 0xFF000000, 0xFF000000, kTwin[4],
          kTwin[5], kTwin[6], kTwin[7], 0xFF000000}},
        // 1.5 times across but once down: the scale is 1 (its picture is
        // SDL's business at an offset of half a pixel).
        {3, 1, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Start(c.w, c.h);
        EXPECT_EQ(hge->Gfx_GetDensity(), c.density);
        const HTEXTURE tex = hge->Texture_Load("tex/two.png");
        ASSERT_NE(tex, 0u);
        if (!c.picture.empty()) {
            EXPECT_EQ(Drawn(tex), c.picture);
        }
        // Sizes and the lock stay in logical pixels at every density.
        EXPECT_EQ(hge->Texture_GetWidth(tex), 2);
        EXPECT_EQ(hge->Texture_GetHeight(tex), 1);
        const DWORD* pixels = hge->Texture_Lock(tex, true);
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(pixels[0], kRed);
        EXPECT_EQ(pixels[1], kBlue);
        hge->Texture_Unlock(tex);
        StopOffscreenEngine(hge);
        hge = nullptr;
    }
}

TEST_F(TextureDensityTest, WithoutAFittingTwinATextureDrawsItsOwnPixelsScaled) {
    Start(4, 2);
    const std::vector<DWORD> scaled = {kRed, kRed, kBlue, kBlue, kRed, kRed, kBlue, kBlue};
    const HTEXTURE plain = hge->Texture_Load("tex/plain.png");
    EXPECT_EQ(Drawn(plain), scaled);

    const HTEXTURE odd = hge->Texture_Load("tex/odd.png");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Drawn(odd), scaled);
    EXPECT_EQ(Drawn(odd), scaled);
    const std::string err = testing::internal::GetCapturedStderr();
    // One line, naming both files and the twin's wrong size.
    EXPECT_NE(err.find("tex/odd.png"), std::string::npos) << err;
    EXPECT_NE(err.find("tex/odd@2x.png"), std::string::npos) << err;
    EXPECT_NE(err.find("3x2"), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}

TEST_F(TextureDensityTest, WrittenTextureDrawsWhatWasWrittenAtDensityTwo) {
    Start(4, 2);
    const HTEXTURE tex = hge->Texture_Load("tex/two.png");
    EXPECT_EQ(Drawn(tex), kTwin);
    DWORD* pixels = hge->Texture_Lock(tex, false);
    ASSERT_NE(pixels, nullptr);
    pixels[0] = kGreen;
    hge->Texture_Unlock(tex);
    EXPECT_EQ(Drawn(tex),
              (std::vector<DWORD>{kGreen, kGreen, kBlue, kBlue, kGreen, kGreen, kBlue, kBlue}));
}

TEST_F(TextureDensityTest, PreparedTextureDrawsTheSamePicture) {
    for (const auto& [w, h] : {std::pair{2, 1}, std::pair{4, 2}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Start(w, h);
        const HTEXTURE plain = hge->Texture_Load("tex/two.png");
        const HTEXTURE prepared = hge->Texture_Load("tex/two.png");
        hge->Texture_Prepare(prepared);
        hge->Texture_Prepare(prepared);  // once under way, a second call changes nothing
        EXPECT_EQ(Drawn(prepared), Drawn(plain));
        // Freed while its decode may still run.
        const HTEXTURE dropped = hge->Texture_Load("tex/two.png");
        hge->Texture_Prepare(dropped);
        hge->Texture_Free(dropped);
        StopOffscreenEngine(hge);
        hge = nullptr;
    }
}

// The density is taken at the start of every frame; textures drawn in that
// frame come from the file of the new density, the other way round too, and
// a prepared texture not drawn yet is prepared again for the new density.
TEST_F(TextureDensityTest, ChangeOfDensitySwitchesAtTheNextFrame) {
    Start(2, 1);
    const HTEXTURE tex = hge->Texture_Load("tex/two.png");
    const HTEXTURE prepared = hge->Texture_Load("tex/two.png");
    hge->Texture_Prepare(prepared);
    const std::set<DWORD> twin(kTwin.begin(), kTwin.end());
    // The density each frame runs at, and what each frame drew.
    const std::vector<int> densities = {1, 2, 2, 1};
    std::vector<std::vector<DWORD>> seen;
    int frame = 0;
    hge->System_SetStateFunc(HGE_FRAMEFUNC,
                             [&] { return frame >= static_cast<int>(densities.size()); });
    hge->System_SetStateFunc(HGE_RENDERFUNC, [&] {
        hge->Gfx_BeginScene();
        hge->Gfx_Clear(0xFF000000);
        Draw(frame == 2 ? prepared : tex);  // the prepared one first drawn at density 2
        hge->Gfx_EndScene();
        return false;
    });
    backend->SetBeforeFrame([&](HGE&, int number) {
        frame = number - 1;
        backend->forced = frame < static_cast<int>(densities.size()) ? densities[frame] : 1;
    });
    backend->SetAfterFrame([&](int) {
        seen.push_back(Picture());
        return true;
    });
    ASSERT_TRUE(hge->System_Start());
    ASSERT_EQ(seen.size(), densities.size());
    for (std::size_t i = 0; i < densities.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        ASSERT_EQ(seen[i].size(), 2u);
        for (DWORD pixel : seen[i]) {
            if (densities[i] == 1) {
                EXPECT_TRUE(pixel == kRed || pixel == kBlue) << std::hex << pixel;
            } else {
                EXPECT_TRUE(twin.count(pixel)) << std::hex << pixel;
            }
        }
    }
}

}  // namespace

// Released at density 2, a texture comes back from its twin at its next
// draw, prepared or not, and its lock still gives its logical pixels.
TEST_F(TextureDensityTest, ReleasedTextureComesBackAtTheDensityOfItsNextDraw) {
    Start(4, 2);
    const HTEXTURE tex = hge->Texture_Load("tex/two.png");
    const std::vector<DWORD> twin = Drawn(tex);
    EXPECT_EQ(twin, kTwin);
    hge->Texture_Release(tex);
    EXPECT_EQ(Drawn(tex), twin);
    hge->Texture_Release(tex);
    const DWORD* pixels = hge->Texture_Lock(tex, true);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels[0], kRed);
    EXPECT_EQ(pixels[1], kBlue);
    hge->Texture_Unlock(tex);
    hge->Texture_Release(tex);
    hge->Texture_Prepare(tex);
    EXPECT_EQ(Drawn(tex), twin);
}
