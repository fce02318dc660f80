/*
 * Removes blocks that no longer connect to the top row. DropDetached marks every block reachable
 * from a block in row 0 through MarkAttached. DropUnattached then lets each unmarked block fall as
 * an effect, takes it off the board, and adds its points to both the game and level scores.
 * CheckCleared gives the pass banner once the board is empty and no rows remain.
 */
#include "game/dropping.h"

#include "board/groups.h"
#include "game/game.h"
#include "game/game_state.h"
#include "game/prop_effects.h"

#include <cmath>

void DropUnattached(Game& game, const MarkArray& marks) {
    Board& board = game.board;
    for (int row = 0; row < board.numy; ++row) {
        for (int col = 0; col < board.numx; ++col) {
            const Cell& cell = board.At(col, row);
            // Marks are indexed row * numx + col, so with numx 8 the cell (3, 2) is mark 19.
            if (marks[static_cast<size_t>(row * board.numx + col)] || !HoldsBlock(cell)) {
                continue;
            }
            // The falling effect is spawned before TakeBlockOff, since cell refers to the board
            // cell whose colour and position it reads.
            SpawnFallingBlock(game.effects, game.blocks, cell.colour, std::trunc(cell.x),
                              std::trunc(cell.y));
            TakeBlockOff(game, col, row);
            game.score.total += kPointsPerBlock;
            game.score.level += kPointsPerBlock;
        }
    }
}

void CheckCleared(Game& game) {
    if (game.level.needRemove > 0) {
        return;  // more rows are still to come
    }
    for (const Cell& cell : game.board.cells) {
        // Any kind other than Empty keeps the level going.
        if (cell.kind != BlockKind::Empty) {
            return;
        }
    }
    SetGameState(game, GameState::PassBanner);
}

void DropDetached(Game& game) {
    Board& board = game.board;
    MarkArray marks = MakeMarks(board);
    for (int col = 0; col < board.numx; ++col) {
        if (HoldsBlock(board.At(col, 0))) {
            MarkAttached(board, marks, col, 0);
        }
    }
    DropUnattached(game, marks);
}
