#include "app/app_state.h"

#include "game/banners.h"
#include "game/game_state.h"
#include "ui/sound.h"

#include <initializer_list>
#include <memory>

namespace {

// The menu's pictures are not drawn while a game is played: their pixels go
// and are read again when the menu shows once more.
void ReleaseMenuPictures(App& app) {
    for (const std::unique_ptr<hgeResourceManager>* resources :
         {&app.logo.resources, &app.startMenu.resources, &app.nameInput.resources,
          &app.saveSlots.resources, &app.highScores.resources}) {
        if (*resources) {
            (*resources)->ReleaseTextures();
        }
    }
}

}  // namespace

void SetAppState(App& app, AppState state) {
    const AppState before = app.appState;
    app.appState = state;
    if (state == AppState::Game && before != AppState::Game) {
        ReleaseMenuPictures(app);
    }
    if (state == AppState::Menu && before == AppState::Game) {
        // A game left in play: the next one opens with the ready banner.
        KeepBannerSheets(app.game.banners, BannerSheets::Ready);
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
    PlaySound(app.sounds, MenuMusic, true);
}
