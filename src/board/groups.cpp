/*
 * Two flood fills that use an explicit stack of pending positions. Each fill pops a position and
 * skips it if it is already marked or does not match. Otherwise it marks the position and pushes
 * all of its neighbours. The marks belong to the caller, so cells marked earlier also stop the
 * fill.
 */
#include "board/groups.h"

#include "board/board.h"

#include <utility>
#include <vector>

void CountSameColour(const Board& board, MarkArray& marks, int col, int row, int colour,
                     int& counter) {
    std::vector<std::pair<int, int>> pending = {{col, row}};
    while (!pending.empty()) {
        const auto [c, r] = pending.back();
        pending.pop_back();
        const size_t index = static_cast<size_t>(r * board.numx + c);
        // Neighbours are pushed without a check, so a cell may be pending several times. The mark
        // test here ensures each cell counts once.
        if (marks[index] || board.At(c, r).colour != colour) {
            continue;
        }
        // Adds to the caller's counter without resetting it first.
        ++counter;
        marks[index] = 1;
        ForEachNeighbour(board, c, r, [&pending](int nc, int nr) { pending.emplace_back(nc, nr); });
    }
}

void MarkAttached(const Board& board, MarkArray& marks, int col, int row) {
    std::vector<std::pair<int, int>> pending = {{col, row}};
    while (!pending.empty()) {
        const auto [c, r] = pending.back();
        pending.pop_back();
        const size_t index = static_cast<size_t>(r * board.numx + c);
        if (marks[index] || !HoldsBlock(board.At(c, r))) {
            continue;
        }
        marks[index] = 1;
        ForEachNeighbour(board, c, r, [&pending](int nc, int nr) { pending.emplace_back(nc, nr); });
    }
}
