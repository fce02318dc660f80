#include "app/menu_frame.h"

#include "app/app.h"
#include "app/app_state.h"
#include "engine/hge.h"
#include "engine/resource_manager.h"
#include "game/banners.h"
#include "game/level_setup.h"

#include <climits>

namespace {

// OK: a new game at level 1 under the typed name. An empty box goes back to
// the menu as Cancel does: no slot stays chosen, so no save can write the
// chosen slot over with an empty game.
void ConfirmName(App& app) {
    NameInputScreen& screen = app.nameInput;
    app.startMenu.menuState = MenuState::Main;
    const std::string& name = screen.box->GetText();
    if (name.empty()) {
        app.save.currentSlot = -1;
        return;
    }
    app.save.playerName = name;
    SetAppState(app, AppState::Game);
    app.game.score.total = 0;
    app.game.score.level = 0;
    app.game.level.current = 1;
    SetUpLevel(app.game, 1);
}

// The pictures of the sub-screen a MenuState names; null for the main menu,
// whose pictures every sub-screen is drawn over.
hgeResourceManager* SubScreenPictures(App& app, MenuState state) {
    switch (state) {
        case MenuState::Main:
            return nullptr;
        case MenuState::NameInput:
            return app.nameInput.resources.get();
        case MenuState::SaveSlots:
            return app.saveSlots.resources.get();
        case MenuState::HighScores:
            return app.highScores.resources.get();
        case MenuState::Settings:
            return app.settings.resources.get();
    }
    return nullptr;
}

// Whether a game can start from the sub-screen shown without another screen
// first: OK in the name input, Continue on a slot in use.
bool GameCanStartFrom(const App& app, MenuState state) {
    if (state == MenuState::NameInput) {
        return true;
    }
    if (state != MenuState::SaveSlots) {
        return false;
    }
    for (const SlotSave& slot : app.save.playerSave.slots) {
        if (slot.used != 0) {
            return true;
        }
    }
    return false;
}

// A sub-screen left lets its pictures go until it shows again; the ready
// banner's sheet is decoded ahead only while a game can start next.
void LeaveSubScreen(App& app, MenuState left) {
    if (hgeResourceManager* pictures = SubScreenPictures(app, left)) {
        pictures->ReleaseTextures();
    }
    if (app.appState == AppState::Menu) {
        KeepBannerSheets(app.game.banners, GameCanStartFrom(app, app.startMenu.menuState)
                                               ? BannerSheets::Ready
                                               : BannerSheets::None);
    }
}

void SubScreenFrame(App& app) {
    StartMenu& menu = app.startMenu;
    if (menu.shownState != menu.menuState) {
        if (menu.shownState == MenuState::NameInput) {
            CloseNameInput(app.nameInput);
        }
        LeaveSubScreen(app, menu.shownState);
        if (menu.menuState == MenuState::NameInput) {
            OpenNameInput(app.nameInput);
        }
        menu.shownState = menu.menuState;
    }
    const MenuState running = menu.menuState;
    switch (menu.menuState) {
        case MenuState::Main:
            break;
        case MenuState::NameInput:
            NameInputFrame(app);
            break;
        case MenuState::SaveSlots:
            SaveSlotsFrame(app);
            break;
        case MenuState::HighScores:
            HighScoresFrame(app);
            break;
        case MenuState::Settings:
            SettingsFrame(app);
            break;
    }
    if (menu.menuState != running) {
        // Gone before the next screen's pictures are drawn.
        LeaveSubScreen(app, running);
    }
}

void SubScreenRender(App& app) {
    switch (app.startMenu.menuState) {
        case MenuState::Main:
            break;
        case MenuState::NameInput:
            NameInputRender(app);
            break;
        case MenuState::SaveSlots:
            SaveSlotsRender(app);
            break;
        case MenuState::HighScores:
            HighScoresRender(app);
            break;
        case MenuState::Settings:
            RenderSettings(app.settings);
            break;
    }
}

}  // namespace

void StartMenuFrame(App& app) {
    UpdateStartMenu(app.startMenu, *app.hge, app.navigation);
    SubScreenFrame(app);
}

void StartMenuRender(App& app) {
    RenderStartMenu(app.startMenu);
    SubScreenRender(app);
}

void NameInputFrame(App& app) {
    const NameInputClicks clicks = UpdateNameInput(app.nameInput, *app.hge, app.navigation);
    if (clicks.ok) {
        ConfirmName(app);
    }
    if (clicks.cancel) {
        app.startMenu.menuState = MenuState::Main;
        app.save.currentSlot = -1;
    }
    if (app.startMenu.menuState != MenuState::NameInput) {
        // Typing goes nowhere once the screen is left, a game included.
        CloseNameInput(app.nameInput);
    }
}

void SaveSlotsFrame(App& app) {
    const SaveSlotClicks clicks =
        UpdateSaveSlots(app.saveSlots, *app.hge, app.save.playerSave, app.navigation);
    if (clicks.newSlot >= 0) {
        app.save.currentSlot = clicks.newSlot;
        app.startMenu.menuState = MenuState::NameInput;
    }
    if (clicks.readSlot >= 0) {
        app.save.currentSlot = clicks.readSlot;
        ContinueSlot(app);
    }
    if (clicks.cancel) {
        app.startMenu.menuState = MenuState::Main;
        app.save.currentSlot = -1;
    }
}

void HighScoresFrame(App& app) {
    if (UpdateHighScores(app.highScores, *app.hge, app.navigation, app.hge->Timer_GetDelta())) {
        app.startMenu.menuState = MenuState::Main;
    }
}

void SettingsFrame(App& app) {
    if (!UpdateSettings(app.settings, *app.hge, app.sounds, app.navigation,
                        app.hge->Timer_GetDelta())) {
        return;
    }
    if (app.appState == AppState::Game) {
        app.game.gameMenu.buttonsLive = true;  // back to the in-game menu's buttons
    } else {
        app.startMenu.menuState = MenuState::Main;
    }
}

void NameInputRender(App& app) {
    RenderNameInput(app.nameInput);
}

void SaveSlotsRender(App& app) {
    RenderSaveSlots(app.saveSlots, app.save.playerSave);
}

void HighScoresRender(App& app) {
    RenderHighScores(app.highScores, app.save.scoreTable);
}

void ContinueSlot(App& app) {
    const int slot = app.save.currentSlot;
    if (slot < 0 || slot >= kSlotCount || app.save.playerSave.slots[slot].used == 0) {
        // An empty slot starts a new game there once the name is typed.
        app.startMenu.menuState = MenuState::NameInput;
        return;
    }
    const SlotSave& saved = app.save.playerSave.slots[slot];
    app.save.playerName = saved.name;
    app.startMenu.menuState = MenuState::Main;
    Game& game = app.game;
    game.score.total = saved.score;
    game.score.level = 0;
    if (saved.points > 0) {
        // A hand-edited file may hold the largest int: the level stays there.
        game.level.current = saved.points < INT_MAX ? saved.points + 1 : INT_MAX;
    } else {
        // No level passed yet: the game starts over.
        game.level.current = 1;
        game.score.total = 0;
    }
    SetUpLevel(game, game.level.current);
    SetAppState(app, AppState::Game);
}
