// Only the banner sheets that can show next are held decoded: before a level
// the ready banner's, in play the pass and fail banners', while one shows
// only its own. A sheet let go reads its file again when next drawn, so a
// file changed after the choice tells the kept sheets (decoded from the old
// file) from those let go (drawn from the new one).
#include "engine/hge.h"
#include "game/banners.h"
#include "game/game.h"
#include "game/game_state.h"
#include "offscreen_engine.h"
#include "temp_folder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

constexpr DWORD kOld = 0xFF204060;
constexpr DWORD kNew = 0xFFC08040;
constexpr float kFrame = 1.0f / 30;
const std::array<std::string, 3> kSheets = {"tex/ready.png", "tex/pass.png", "tex/fail.png"};

using Kept = std::array<bool, 3>;  // ready, pass, fail

class BannerSheetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteSheets(kOld);
        const OffscreenEngine engine =
            StartOffscreenEngine({.width = 1, .height = 1, .gameDir = game.Path().string()});
        hge = engine.hge;
        backend = engine.backend;
        ASSERT_EQ(engine.error, "");
        play.hge = hge;
        std::unique_ptr<hgeAnimation>* banners[3] = {&play.banners.ready, &play.banners.pass,
                                                     &play.banners.fail};
        for (int i = 0; i < 3; ++i) {
            textures[i] = hge->Texture_Load(kSheets[i]);
            ASSERT_NE(textures[i], 0u);
            // Three frames at 10 a second, played once.
            *banners[i] = std::make_unique<hgeAnimation>(textures[i], 3, 10.0f, 0, 0, 1, 1);
            (*banners[i])->SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
        }
    }
    void TearDown() override {
        play = Game{};
        for (HTEXTURE tex : textures) {
            hge->Texture_Free(tex);
        }
        StopOffscreenEngine(hge);
    }

    void WriteSheets(DWORD colour) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        *static_cast<DWORD*>(surface->pixels) = colour;
        for (const std::string& name : kSheets) {
            game.Write(name, "");
            ASSERT_EQ(IMG_SavePNG(surface, (game / name).c_str()), 0);
        }
        SDL_FreeSurface(surface);
    }
    // Which sheets were held: the files change, then each sheet is drawn.
    // Afterwards every sheet is let go and the files are the old ones again.
    Kept Held() {
        WriteSheets(kNew);
        Kept kept{};
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(hge->Gfx_BeginScene());
            hgeQuad quad;
            quad.tex = textures[i];
            const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int v = 0; v < 4; ++v) {
                quad.v[v].x = corners[v][0];
                quad.v[v].y = corners[v][1];
                quad.v[v].tx = corners[v][0];
                quad.v[v].ty = corners[v][1];
            }
            hge->Gfx_RenderQuad(&quad);
            hge->Gfx_EndScene();
            const DWORD pixel = *static_cast<const DWORD*>(backend->Surface()->pixels);
            EXPECT_TRUE(pixel == kOld || pixel == kNew) << std::hex << pixel;
            kept[i] = pixel == kOld;
        }
        WriteSheets(kOld);
        for (HTEXTURE tex : textures) {
            hge->Texture_Release(tex);
        }
        return kept;
    }
    // Runs the current banner until the game leaves it.
    void PlayOut() {
        const int kind = play.gameState;
        for (int frames = 0; play.gameState == kind && frames < 100; ++frames) {
            UpdateBanner(play, kFrame);
        }
        ASSERT_NE(play.gameState, kind);
    }

    TempFolder game;
    HGE* hge = nullptr;
    OffscreenBackend* backend = nullptr;
    HTEXTURE textures[3] = {};
    Game play;
};

TEST_F(BannerSheetsTest, OnlyTheSheetsThatCanShowNextAreHeld) {
    const struct {
        BannerSheets which;
        Kept kept;
    } cases[] = {
        {BannerSheets::Opening, {true, false, false}},
        {BannerSheets::Ending, {false, true, true}},
        {BannerSheets::Pass, {false, true, false}},
        {BannerSheets::Fail, {false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.which));
        for (HTEXTURE tex : textures) {
            hge->Texture_Prepare(tex);  // all held before: the others must go
        }
        KeepBannerSheets(play.banners, c.which);
        EXPECT_EQ(Held(), c.kept);
    }
}

// Through a level: the ready banner's sheet before it, the pass and fail
// sheets in play, the one shown while it shows, the ready one after it.
TEST_F(BannerSheetsTest, ALevelHoldsTheSheetsOfWhatComesNext) {
    for (int ending : {GameState::PassBanner, GameState::FailBanner}) {
        SCOPED_TRACE(ending);
        KeepBannerSheets(play.banners, BannerSheets::Opening);
        SetGameState(play, GameState::Ready);
        EXPECT_EQ(Held(), (Kept{true, false, false}));
        KeepBannerSheets(play.banners, BannerSheets::Opening);
        PlayOut();
        EXPECT_EQ(play.gameState, GameState::Playing);
        EXPECT_EQ(Held(), (Kept{false, true, true}));
        KeepBannerSheets(play.banners, BannerSheets::Ending);
        SetGameState(play, ending);
        EXPECT_EQ(Held(),
                  (Kept{false, ending == GameState::PassBanner, ending == GameState::FailBanner}));
        SetGameState(play, ending);
        PlayOut();
        EXPECT_EQ(Held(), (Kept{true, false, false}));
    }
}

}  // namespace
