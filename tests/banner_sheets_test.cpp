// Only the banner sheets that can show next are held decoded: before a level
// the ready banner's, in play the pass and fail banners' once the board lets
// them come, while one shows only its own. A sheet let go reads its file again when next drawn, so
// a file changed after the choice tells the kept sheets (decoded from the old file) from those let
// go (drawn from the new one).
#include "board/board.h"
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
        ConfigureBoard(play.board, {12, 14, 36, 36, 35, 30.0f}, "test");
        play.board.BoardOriginY = 30.0f;
        play.gameState = GameState::Playing;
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
    // The pixel a sheet draws.
    DWORD Drawn(int sheet) {
        EXPECT_TRUE(hge->Gfx_BeginScene());
        hge->Gfx_Clear(0);
        hgeQuad quad;
        quad.tex = textures[sheet];
        const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int v = 0; v < 4; ++v) {
            quad.v[v].x = corners[v][0];
            quad.v[v].y = corners[v][1];
            quad.v[v].tx = corners[v][0];
            quad.v[v].ty = corners[v][1];
        }
        hge->Gfx_RenderQuad(&quad);
        hge->Gfx_EndScene();
        return *static_cast<const DWORD*>(backend->Surface()->pixels);
    }
    // Which sheets were held: the files change, then each sheet is drawn.
    // Afterwards every sheet is let go, the files are the old ones again and
    // the sheets last asked for are held again.
    Kept Held() {
        WriteSheets(kNew);
        Kept kept{};
        for (int i = 0; i < 3; ++i) {
            const DWORD pixel = Drawn(i);
            EXPECT_TRUE(pixel == kOld || pixel == kNew) << std::hex << pixel;
            kept[i] = pixel == kOld;
        }
        WriteSheets(kOld);
        for (HTEXTURE tex : textures) {
            hge->Texture_Release(tex);
        }
        KeepBannerSheets(play.banners, play.banners.held);
        return kept;
    }
    // The field emptied but for one block in the row given.
    void LowestBlockIn(int row) {
        for (Cell& cell : play.board.cells) {
            cell.colour = 0;
        }
        PlaceCell(play.board, 0, row, row % 2);
        play.board.At(0, row).colour = 1;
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
        {BannerSheets::Ready, {true, false, false}},
        {BannerSheets::PassAndFail, {false, true, true}},
        {BannerSheets::Pass, {false, true, false}},
        {BannerSheets::Fail, {false, false, true}},
        {BannerSheets::None, {false, false, false}},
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

// In play each ending's sheet is held from the moment the board lets it
// come: the pass sheet once no rows are left to come, the fail sheet when a
// few board steps could lose the level, and let go when the board is clear
// again.
TEST_F(BannerSheetsTest, InPlayAnEndingsSheetIsHeldOnceTheBoardLetsItCome) {
    const struct {
        int rowsToCome;
        int lowestRow;  // 14 rows: the last is 13
        Kept kept;
    } steps[] = {
        {3, 0, {false, false, false}}, {3, 10, {false, false, false}},  // three steps left
        {3, 11, {false, false, true}},                                  // two
        {3, 9, {false, false, true}},                                   // four: still held
        {3, 8, {false, false, false}},                                  // five: let go
        {1, 13, {false, false, true}}, {0, 13, {false, true, true}},   {0, 2, {false, true, false}},
    };
    SetGameState(play, GameState::Ready);
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.rowsToCome << " rows, lowest " << step.lowestRow);
        play.level.needRemove = step.rowsToCome;
        LowestBlockIn(step.lowestRow);
        if (play.gameState == GameState::Ready) {
            PlayOut();  // play begins with the first board
        } else {
            KeepPlaySheets(play);
        }
        EXPECT_EQ(play.gameState, GameState::Playing);
        EXPECT_EQ(Held(), step.kept);
    }
}

// Through a level: the ready banner's sheet before it, the ending's in play
// as the board lets it come, the one shown while it shows, the ready one
// after it. An ending that comes before its sheet was asked for draws its
// sheet all the same, decoded then.
TEST_F(BannerSheetsTest, ALevelHoldsTheSheetsOfWhatComesNext) {
    for (int ending : {GameState::PassBanner, GameState::FailBanner}) {
        for (bool nearEnd : {true, false}) {
            SCOPED_TRACE(testing::Message() << ending << (nearEnd ? " near" : " far"));
            KeepBannerSheets(play.banners, BannerSheets::Ready);
            SetGameState(play, GameState::Ready);
            EXPECT_EQ(Held(), (Kept{true, false, false}));
            play.level.needRemove = nearEnd ? 0 : 2;
            LowestBlockIn(nearEnd ? 13 : 0);
            PlayOut();
            EXPECT_EQ(play.gameState, GameState::Playing);
            EXPECT_EQ(Held(), (Kept{false, nearEnd, nearEnd}));
            SetGameState(play, ending);
            const int shown = ending == GameState::PassBanner ? 1 : 2;
            EXPECT_EQ(Drawn(shown), kOld);
            EXPECT_EQ(Held(), (Kept{false, shown == 1, shown == 2}));
            PlayOut();
            EXPECT_EQ(Held(), (Kept{true, false, false}));
        }
    }
}

}  // namespace
