#include "game/shot_simulation.h"

#include "board/mark_array.h"
#include "engine/hge.h"
#include "game/flying_block.h"
#include "game/game.h"
#include "game/shooter.h"

#include <cstdint>
#include <utility>

namespace {

// The longest flight tried: a block that has not stopped by then never will
// (a rule script without speeds fires it at speed 0).
constexpr float kMaxFlightSeconds = 30.0f;

// What a landing reads: the grid and the shooter (plain copies of their
// values), the level and points, the props. No sounds, templates, pictures
// or screens.
void CopyForTrial(const Game& game, Game& trial) {
    trial.hge = game.hge;
    trial.screenWidth = game.screenWidth;
    trial.screenHeight = game.screenHeight;
    trial.gameState = game.gameState;
    trial.bannerKind = game.bannerKind;
    trial.board = game.board;
    trial.level = game.level;
    trial.score = game.score;
    trial.props = game.props;
    trial.shooter = game.shooter;
}

// Lends the game's rule script (its speeds) to the trial for as long as this
// lives; the random numbers drawn meanwhile (new shooter colours) are undone.
class Loan {
public:
    Loan(Game& game, Game& trial)
        : game_(game), trial_(trial), randomState_(game.hge->Random_GetState()) {
        std::swap(game_.rules, trial_.rules);
    }
    ~Loan() {
        std::swap(game_.rules, trial_.rules);
        game_.hge->Random_SetState(randomState_);
    }
    Loan(const Loan&) = delete;
    Loan& operator=(const Loan&) = delete;

private:
    Game& game_;
    Game& trial_;
    RandomState randomState_;
};

}  // namespace

ShotOutcome SimulateShot(Game& game, float angle, float dt) {
    Game trial;
    CopyForTrial(game, trial);
    trial.shooter.angle = angle;
    ShotOutcome outcome;
    {
        Loan loan(game, trial);
        LaunchCurrentBlock(trial);
        const float limit = dt > 0.0f ? kMaxFlightSeconds / dt : 0.0f;
        while (trial.flying.inFlight && static_cast<float>(outcome.frames) < limit) {
            AdvanceShot(trial, dt);
            ++outcome.frames;
        }
    }
    outcome.landed = !trial.flying.inFlight;
    outcome.failed = trial.gameState == GameState::FailBanner;
    outcome.passed = trial.gameState == GameState::PassBanner;

    const Board& before = game.board;
    const Board& after = trial.board;
    for (size_t i = 0; i < after.cells.size(); ++i) {
        const bool was = HoldsBlock(before.cells[i]);
        const bool is = HoldsBlock(after.cells[i]);
        if (was && !is) {
            ++outcome.removed;
        } else if (!was && is && outcome.settledCol < 0) {
            outcome.settledCol = static_cast<int>(i) % after.numx;
            outcome.settledRow = static_cast<int>(i) / after.numx;
        }
    }
    if (outcome.settledCol >= 0) {
        const int colour = after.At(outcome.settledCol, outcome.settledRow).colour;
        outcome.sameColourNeighbours = 0;
        ForEachNeighbour(after, outcome.settledCol, outcome.settledRow,
                         [&after, &outcome, colour](int col, int row) {
                             if (after.At(col, row).colour == colour) {
                                 ++outcome.sameColourNeighbours;
                             }
                         });
    }
    return outcome;
}
