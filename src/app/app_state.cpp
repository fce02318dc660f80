#include "app/app_state.h"

#include "game/game_state.h"
#include "ui/sound.h"

void SetAppState(App& app, AppState state) {
    app.appState = state;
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
