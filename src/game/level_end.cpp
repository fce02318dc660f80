#include "game/level_end.h"

#include "board/board.h"
#include "board/mark_array.h"
#include "game/level.h"

#include <algorithm>

bool CanPassNow(const Level& level) {
    return level.needRemove <= 0;
}

int StepsBeforeLoss(const Board& board) {
    // An empty field counts as a block in row 0: a block can settle there,
    // and the field's top edge is above it.
    int lowestRow = 0;
    float lowestY = CellY(board, 0);
    for (int row = 0; row < board.numy; ++row) {
        for (int col = 0; col < board.numx; ++col) {
            const Cell& cell = board.At(col, row);
            if (HoldsBlock(cell)) {
                lowestRow = row;
                lowestY = std::max({lowestY, cell.y, CellY(board, row)});
            }
        }
    }
    // Past the last row there is no cell to settle in, and a push with the
    // last row taken loses; a block more than a pixel below the bottom line
    // loses too. The margin keeps the count on the safe side of rounding.
    constexpr float kMargin = 0.01f;
    const int rowsLeft = board.numy - 1 - lowestRow;
    int steps = 0;
    while (steps < rowsLeft &&
           lowestY + static_cast<float>(steps + 1) * board.rowPitch - 1.0f + kMargin <=
               static_cast<float>(board.bottomLine)) {
        ++steps;
    }
    return steps;
}
