#include "game/landing.h"

#include "board/groups.h"
#include "game/dropping.h"
#include "game/game.h"
#include "game/prop_effects.h"
#include "game/shooter.h"
#include "ui/sound.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

void Play(Game& game, SoundId id) {
    if (game.sounds != nullptr) {
        PlaySound(*game.sounds, id, false);
    }
}

size_t IndexOf(const Board& board, int col, int row) {
    return static_cast<size_t>(row * board.numx + col);
}

void AddPoints(Game& game, int points) {
    game.score.total += points;
    game.score.level += points;
}

}  // namespace

void ResolveLanding(Game& game, int col, int row) {
    PropState& props = game.props;
    props.starColours.fill(false);

    // An armed bomb goes off where it landed.
    if (props.bombShots-- >= 1) {
        ExplodeAround(game, col, row);
        // The blast's own drop comes first; then stars exploded or dropped
        // by it sweep their colours, and whatever that loosens drops too.
        DropDetached(game);
        CheckCleared(game);
        SweepStarColours(game);
        DropDetached(game);
        CheckCleared(game);
        RefreshShooterColours(game);
        Play(game, BombSound);
        return;
    }
    // An armed infection recolours the neighbours; nothing is matched.
    if (props.infectionShots-- >= 1) {
        InfectAround(game, col, row);
        RefreshShooterColours(game);
        Play(game, InfectionSound);
        return;
    }

    MarkArray marks = MakeMarks(game.board);
    int counter = 0;
    CountSameColour(game.board, marks, col, row, game.board.At(col, row).colour, counter);
    if (counter >= kMatchSize) {
        RemoveMarked(game, marks);
        AddPoints(game, kPointsPerBlock * counter);
        // Stars on the matched blocks sweep their colours before the drop; a
        // star that drops below comes too late to sweep.
        SweepStarColours(game);
        DropDetached(game);
        CheckCleared(game);
        RefreshShooterColours(game);
        Play(game, RemoveSound);
        return;
    }
    ShakeAround(game, col, row);
    Play(game, HitSound);
}

void RemoveMarked(Game& game, const MarkArray& marks) {
    Board& board = game.board;
    for (int row = 0; row < board.numy; ++row) {
        for (int col = 0; col < board.numx; ++col) {
            if (!marks[IndexOf(board, col, row)]) {
                continue;
            }
            const Cell& cell = board.At(col, row);
            SpawnRemoval(game.effects, game.blocks, cell.colour, std::trunc(cell.x),
                         std::trunc(cell.y));
            TakeBlockOff(game, col, row);
        }
    }
}

void ShakeAround(Game& game, int col, int row) {
    Board& board = game.board;
    auto shake = [&board](int c, int r) {
        Cell& cell = board.At(c, r);
        if (cell.colour >= 1 && cell.colour <= kBlockColours) {
            SetCellAnimation(cell, AnimState::Hit, cell.colour);
        }
    };
    shake(col, row);
    ForEachNeighbour(board, col, row, shake);
}
