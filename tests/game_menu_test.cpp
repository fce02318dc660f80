// The in-game menu and help: Esc and the menu button opening and closing the
// menu over any state and bringing that state back, the settings screen in
// the panel, the click order of the panel's buttons, the save and the return
// to the start menu; help opened by its button and closed by any click.
#include "game/game_menu.h"
#include "app/game_frame.h"
#include "game/game_state.h"
#include "game/help.h"
#include "save/save_all.h"
#include "screens_fixture.h"
#include "ui/sound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Each test starts with the app in the game and playing, every button placed at a known spot, and
// counters on the ready sound and the menu music. The helpers only ever change input between calls
// to Frame, so each input is seen on a frame of its own.
class GameMenuTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // The panel's buttons in a column, the HUD's menu and help buttons
        // apart, and the settings screen's OK over the panel's last button.
        Make(menu.resume, 100, 100);
        // Save, settings and return to the start menu sit 30 pixels apart below resume, so no two
        // of the panel's buttons overlap.
        Make(menu.save, 100, 130);
        Make(menu.settings, 100, 160);
        Make(menu.start, 100, 190);
        Make(menu.menu, 300, 300);
        Make(app.game.help.button, 300, 340);
        Make(app.settings.ok, 100, 190);
        app.appState = AppState::Game;
        app.game.gameState = GameState::Playing;
        // These counters are where the tests read how often the ready sound and the menu music
        // have played, and whether the music repeats.
        ready = &CountSound(app.sounds, ReadySound);
        music = &CountSound(app.sounds, MenuMusic);
    }
    // The menu's and help's part of a game frame.
    void Frame() {
        // While help is shown the menu is not updated, so an Esc reaches only help and closes it
        // without opening the menu. While the menu is open help is not updated. Once the app has
        // left the game for the start menu, neither help nor anything else is updated.
        if (app.game.gameState != GameState::Help) {
            UpdateGameMenu(app);
        }
        if (app.appState == AppState::Game && app.game.gameState != GameState::GameMenu) {
            UpdateHelp(app.game);
        }
    }
    // The press and the release each get a frame. APressReleasedOutsideItsButtonDoesNothing shows
    // that pressing alone does not act: the release must also be over the button.
    void Click(const Button& button) {
        MoveTo(button);
        Left(true);
        Frame();
        Left(false);
        Frame();
    }
    // Leaves Esc up, so the next call is a new press and not a held key.
    void Esc() {
        Key(HGEK_ESCAPE, true);
        Frame();
        Key(HGEK_ESCAPE, false);
        Frame();
    }

    // These refer into the game, so anything a test does to app.game shows through them.
    GameMenu& menu = app.game.gameMenu;
    HelpScreen& help = app.game.help;
    CountingStream* ready = nullptr;
    CountingStream* music = nullptr;
};

TEST_F(GameMenuTest, EscOpensAndClosesTheMenuOverTheStateItFound) {
    for (const int state :
         {GameState::Playing, GameState::Paused, GameState::PassScreen, GameState::FailScreen}) {
        SCOPED_TRACE("state " + std::to_string(state));
        app.game.gameState = state;
        // The key going down opens the menu on that same frame, before any release.
        Key(HGEK_ESCAPE, true);
        Frame();
        EXPECT_TRUE(menu.open);
        EXPECT_TRUE(menu.buttonsLive);
        EXPECT_EQ(app.game.gameState, GameState::GameMenu);
        Frame();
        EXPECT_TRUE(menu.open) << "a held Esc acts once";
        // The release comes before Esc() so that its press counts as a new one.
        Key(HGEK_ESCAPE, false);
        Frame();
        Esc();
        EXPECT_FALSE(menu.open);
        EXPECT_FALSE(menu.buttonsLive);
        EXPECT_EQ(app.game.gameState, state);
    }
    // Giving a state back by closing the menu never plays the ready sound.
    EXPECT_EQ(ready->plays, 0);
}

TEST_F(GameMenuTest, TheMenuButtonAndResumeCloseItToo) {
    Click(menu.menu);
    EXPECT_TRUE(menu.open);
    Click(menu.menu);
    EXPECT_FALSE(menu.open);
    EXPECT_EQ(app.game.gameState, GameState::Playing);
    Click(menu.menu);
    Click(menu.resume);
    EXPECT_FALSE(menu.open);
    EXPECT_EQ(app.game.gameState, GameState::Playing);
}

TEST_F(GameMenuTest, ResumingOverTheReadyBannerRestartsItSilently) {
    // The animation has four frames at 10 frames a second and plays forward without looping.
    hgeAnimation banner(0, 4, 10.0f, 0, 0, 8, 8);
    banner.SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
    app.game.banners.ready = std::make_unique<hgeAnimation>(banner);
    // Entering Ready plays its sound once. The assert just below proves that this count starts at
    // 1.
    SetGameState(app.game, GameState::Ready);
    EXPECT_EQ(ready->plays, 1);
    // At 10 frames a second, 0.25 s advances 2.5 frames, so the animation stands on frame 2.
    app.game.banners.ready->Update(0.25f);
    ASSERT_EQ(app.game.banners.ready->GetFrame(), 2);
    Esc();
    Click(menu.resume);
    EXPECT_EQ(app.game.gameState, GameState::Ready);
    EXPECT_EQ(app.game.banners.ready->GetFrame(), 0) << "the banner starts again";
    EXPECT_TRUE(app.game.banners.ready->IsPlaying());
    EXPECT_EQ(ready->plays, 1) << "without its sound";
}

TEST_F(GameMenuTest, EscOverTheSettingsScreenClosesTheWholeMenu) {
    Esc();
    Click(menu.settings);
    EXPECT_TRUE(menu.open);
    // Opening settings makes the panel's buttons dead but leaves the menu open.
    EXPECT_FALSE(menu.buttonsLive);
    // The panel's buttons are dead while the settings screen has the panel:
    // a click on resume closes nothing.
    Click(menu.resume);
    EXPECT_TRUE(menu.open);
    Esc();
    EXPECT_FALSE(menu.open);
    EXPECT_EQ(app.game.gameState, GameState::Playing);
    // The Esc that closed everything leaves no settings screen behind.
    Esc();
    EXPECT_TRUE(menu.open);
    EXPECT_TRUE(menu.buttonsLive) << "opened again with its four buttons";
}

TEST_F(GameMenuTest, TheSettingsScreensOkBringsBackThePanelsButtonsOnly) {
    Esc();
    Click(menu.settings);
    // OK lies over the return button: its click must not also leave the game.
    Click(app.settings.ok);
    EXPECT_TRUE(menu.open);
    EXPECT_TRUE(menu.buttonsLive);
    // The click on OK does not reach the start button under it, so the app stays in the game.
    EXPECT_EQ(app.appState, AppState::Game);
}

TEST_F(GameMenuTest, APressReleasedOutsideItsButtonDoesNothing) {
    Esc();
    MoveTo(menu.resume);
    Left(true);
    Frame();
    // Moves the pointer off resume, so the release lands outside it.
    Move(5, 5);
    Left(false);
    Frame();
    EXPECT_TRUE(menu.open);
    // The button is back to its normal look, not left pressed.
    EXPECT_EQ(menu.resume.state, ButtonNormal);
}

TEST_F(GameMenuTest, ReturningToTheStartMenuLeavesTheGameInItsMenuState) {
    Esc();
    Click(menu.start);
    EXPECT_EQ(app.appState, AppState::Menu);
    // The game keeps the menu's state while the app is in the start menu, even though the menu
    // itself is closed.
    EXPECT_EQ(app.game.gameState, GameState::GameMenu);
    EXPECT_FALSE(menu.open);
    EXPECT_FALSE(menu.buttonsLive);
    EXPECT_EQ(music->plays, 1);
    EXPECT_TRUE(music->repeat);
}

// The file is read in binary, so the saved "\r\n" line ends reach the comparisons unchanged.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(GameMenuTest, SaveWritesTheLevelAsItStandsUnderTheMenu) {
    struct Case {
        int state;
        const char* slot;  // the slot's lines as saved
    };
    // The same level, 3 with a total of 1200 of which the level gave 200, saves differently by
    // state. While playing, the slot holds 1200 - 200 = 1000 and 3 - 1 = 2. On the pass screen it
    // holds the full 1200 and 3.
    const Case cases[] = {
        {GameState::Playing, "used 1\r\nname bee\r\nscore 1000\r\npoints 2\r\n"},
        {GameState::PassScreen, "used 1\r\nname bee\r\nscore 1200\r\npoints 3\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state));
        // Everything is set again on each pass, so the second case starts from the same data as
        // the first.
        app.save.playerFile = SaveFileState::Loaded;
        app.save.scoreFile = SaveFileState::Loaded;
        app.save.currentSlot = 0;
        app.save.playerName = "bee";
        app.game.level.current = 3;
        app.game.score.total = 1200;
        app.game.score.level = 200;
        app.game.gameState = c.state;
        Esc();
        Click(menu.save);
        EXPECT_TRUE(menu.open) << "the menu stays open";
        EXPECT_EQ(app.game.gameState, GameState::GameMenu);
        const std::string player = ReadText(folder / "saves/script/player");
        EXPECT_EQ(player.substr(0, std::string(c.slot).size()), c.slot);
        // The score file is searched rather than compared, since the bee entry is only required to
        // appear somewhere in it.
        EXPECT_NE(ReadText(folder / "saves/script/score").find("name bee\r\nscore 1200\r\n"),
                  std::string::npos);
        // Closing the menu after the save gives back the state the case started in.
        Esc();
        EXPECT_EQ(app.game.gameState, c.state);
    }
}

TEST_F(GameMenuTest, HelpOpensOnItsButtonAndAnyClickOrEscClosesIt) {
    for (const bool onTheButton : {false, true}) {
        SCOPED_TRACE(onTheButton ? "closed by its button" : "closed elsewhere");
        // Help opens over the fail screen, and closing it gives that state back.
        app.game.gameState = GameState::FailScreen;
        Click(help.button);
        EXPECT_TRUE(help.shown);
        EXPECT_EQ(app.game.gameState, GameState::Help);
        Esc();
        EXPECT_FALSE(menu.open) << "the menu does not open over help";
        EXPECT_FALSE(help.shown) << "Esc closes help";
        EXPECT_EQ(app.game.gameState, GameState::FailScreen);
        Click(help.button);
        EXPECT_TRUE(help.shown);
        if (onTheButton) {
            Click(help.button);
        } else {
            // The pointer moves away from the help button before the click, so this checks a click
            // anywhere else.
            Move(5, 5);
            Left(true);
            Frame();
            Left(false);
            Frame();
        }
        EXPECT_FALSE(help.shown);
        EXPECT_EQ(app.game.gameState, GameState::FailScreen);
    }
    // A click elsewhere while help is hidden opens nothing.
    Move(5, 5);
    Left(true);
    Frame();
    Left(false);
    Frame();
    EXPECT_FALSE(help.shown);
}

}  // namespace
