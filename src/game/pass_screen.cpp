/*
 * Ties the pass screen to the shared result screen. It loads under "pass", draws the total and
 * level points with the result digits, and moves on to the next level when its update reports a
 * choice.
 */
#include "game/pass_screen.h"

#include "game/game.h"
#include "game/game_state.h"
#include "game/level_setup.h"
#include "game/result_screen.h"

void LoadPassScreen(ResultScreen& screen, Sounds* sounds) {
    LoadResultScreen(screen, "pass", sounds);
}

void UpdatePassScreen(Game& game, Navigation& navigation, float dt) {
    if (UpdateResultScreen(game.passScreen, *game.hge, navigation, dt)) {
        GoOnToNextLevel(game);
    }
}

void RenderPassScreen(Game& game) {
    RenderResultScreen(game.passScreen, game.hud.resultDigits, game.score.total, game.score.level);
}

void GoOnToNextLevel(Game& game) {
    // This call comes while the state is still PassScreen, so the Ready sound plays and the result
    // sounds stop.
    SetGameState(game, GameState::Ready);
    game.level.current += 1;
    game.score.level = 0;
    // The level number is raised first, so SetUpLevel reads the new level's rules.
    SetUpLevel(game, game.level.current);
    game.passScreen.active = false;
}
