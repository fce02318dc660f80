/*
 * Wraps the shared result screen for a lost level. Its update retries the same level once
 * UpdateResultScreen reports that the player went on.
 */
#include "game/fail_screen.h"

#include "game/game.h"
#include "game/game_state.h"
#include "game/level_setup.h"
#include "game/result_screen.h"

void LoadFailScreen(ResultScreen& screen, Sounds* sounds) {
    LoadResultScreen(screen, "fail", sounds);
}

void UpdateFailScreen(Game& game, Navigation& navigation, float dt) {
    if (UpdateResultScreen(game.failScreen, *game.hge, navigation, dt)) {
        RetryLevel(game);
    }
}

void RenderFailScreen(Game& game) {
    RenderResultScreen(game.failScreen, game.hud.resultDigits, game.score.total, game.score.level);
}

void RetryLevel(Game& game) {
    SetGameState(game, GameState::Ready);
    // The level's points come off the total before it is reset, so a total of 500 with 120 from
    // this level becomes 380.
    game.score.total -= game.score.level;
    game.score.level = 0;
    SetUpLevel(game, game.level.current);
    game.failScreen.active = false;
}
