/*
 * Stores a new game state. A banner state also records its kind, restarts the banner, keeps its
 * sheets and plays its sound, unless the state being left is Paused, GameMenu or Help.
 */
#include "game/game_state.h"

#include "game/banners.h"
#include "ui/sound.h"

void SetGameState(Game& game, int value) {
    if (IsBannerKind(value)) {
        game.bannerKind = value;
        RestartBanner(game.banners, value);
        KeepBannerSheets(game.banners, value == GameState::Ready        ? BannerSheets::Ready
                                       : value == GameState::PassBanner ? BannerSheets::Pass
                                                                        : BannerSheets::Fail);
        // This reads the old state, so the assignment at the end must stay after it.
        const bool quiet = game.gameState == GameState::Paused ||
                           game.gameState == GameState::GameMenu ||
                           game.gameState == GameState::Help;
        // A banner brought back after the menu or help starts again silently.
        if (!quiet && game.sounds != nullptr) {
            // Ready also stops the fail and pass sounds, so an earlier result sound does not run
            // on under the new banner.
            if (value == GameState::Ready) {
                PlaySound(*game.sounds, ReadySound, false);
                StopSound(*game.sounds, FailSound);
                StopSound(*game.sounds, PassSound);
            } else if (value == GameState::PassBanner) {
                PlaySound(*game.sounds, PassSound, false);
            } else {
                PlaySound(*game.sounds, FailSound, false);
            }
        }
    }
    // Non-banner states take only this line.
    game.gameState = value;
}
