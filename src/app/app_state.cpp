#include "app/app_state.h"

#include "game/banners.h"
#include "game/game_state.h"
#include "ui/sound.h"

#include <initializer_list>
#include <memory>

namespace {

void ReleasePictures(std::initializer_list<const std::unique_ptr<hgeResourceManager>*> screens) {
    for (const std::unique_ptr<hgeResourceManager>* resources : screens) {
        if (*resources) {
            (*resources)->ReleaseTextures();
        }
    }
}

// The menu's pictures are not drawn while a game is played: their pixels go
// and are read again when the menu shows once more.
void ReleaseMenuPictures(App& app) {
    ReleasePictures({&app.logo.resources, &app.startMenu.resources, &app.nameInput.resources,
                     &app.saveSlots.resources, &app.highScores.resources});
}

}  // namespace

void ReleaseGamePictures(App& app) {
    Game& game = app.game;
    ReleasePictures({&game.blocks.resources, &game.propAnimations.resources,
                     &game.aimLine.resources, &game.shooterPictures.resources, &game.hud.resources,
                     &game.passScreen.resources, &game.failScreen.resources,
                     &game.gameMenu.resources, &game.help.resources});
    KeepBannerSheets(game.banners, BannerSheets::None);
}

void SetAppState(App& app, AppState state) {
    const AppState before = app.appState;
    app.appState = state;
    if (state == AppState::Game && before != AppState::Game) {
        ReleaseMenuPictures(app);
    }
    if (state == AppState::Menu && before == AppState::Game) {
        // The ready sheet comes back with the screens a game starts from.
        ReleaseGamePictures(app);
    }
    if (state == AppState::Game) {
        // The ready banner with its sound, then GameState Ready.
        SetGameState(app.game, GameState::Ready);
        StopSound(app.sounds, MenuMusic);
    }
    if (state == AppState::Menu) {
        PlaySound(app.sounds, MenuMusic, true);
    }
}

void EndLogo(App& app) {
    app.appState = AppState::Menu;
    ReleasePictures({&app.logo.resources});  // never shown again
    PlaySound(app.sounds, MenuMusic, true);
}
