/*
 * Keeps one animation holder per board cell in step with the cell's picture values, then advances
 * and draws those holders. FollowBoard runs at the start of both UpdateBoard and RenderBoard, so a
 * cell changed between frames gets its new picture before that picture is advanced or drawn.
 * Holders are indexed row * numx + col, in the same order as the cells.
 */
#include "board/board_pictures.h"

#include <cmath>

namespace {

void FollowCell(const Cell& cell, AnimationHolder& holder, const BlockAnimations& blocks) {
    // The serial check is what lets setting the same state and colour again restart the picture.
    // SetCellAnimation bumps animSerial every time, so after two sets of Hit (serial 4, then 5), a
    // holder made for serial 4 is made again.
    if (holder.serial == cell.animSerial && holder.state == cell.animState &&
        holder.colour == cell.animColour) {
        return;
    }
    SetHolderAnimation(blocks, holder, cell.animState, cell.animColour);
    // The serial is recorded only after the holder is remade, so later calls skip this holder
    // until the cell changes again.
    holder.serial = cell.animSerial;
}

}  // namespace

void FollowBoard(const Board& board, BoardPictures& pictures, const BlockAnimations& blocks) {
    if (pictures.cells.size() != board.cells.size()) {
        // A size mismatch replaces every holder with a default-constructed one; the loop below
        // then brings each holder in step with its cell.
        pictures.cells = std::vector<AnimationHolder>(board.cells.size());
    }
    for (size_t i = 0; i < board.cells.size(); ++i) {
        FollowCell(board.cells[i], pictures.cells[i], blocks);
    }
}

void UpdateBoard(Board& board, BoardPictures& pictures, const BlockAnimations& blocks,
                 Effects& effects, float dt) {
    FollowBoard(board, pictures, blocks);
    for (int col = 0; col < board.numx; ++col) {
        for (int row = 0; row < board.numy; ++row) {
            Cell& cell = board.At(col, row);
            // Uses the same layout as Board::cells: with numx 10, column 3 of row 2 is holder 23.
            AnimationHolder& holder = pictures.cells[static_cast<size_t>(row * board.numx + col)];
            if (!holder.animation || holder.state == AnimState::None) {
                continue;
            }
            holder.animation->Update(dt);
            // A finished Hit wobble returns to the looping Normal picture.
            if (holder.state == AnimState::Hit && !holder.animation->IsPlaying()) {
                // The change goes through the cell, not only the holder. Otherwise the next
                // FollowBoard would find the cell still on Hit and replay the wobble. The new
                // serial makes FollowCell remake the holder as Normal.
                SetCellAnimation(cell, AnimState::Normal, holder.colour);
                FollowCell(cell, holder, blocks);
            }
        }
    }
    UpdateBombBursts(effects, dt);
}

void RenderBoard(const Board& board, BoardPictures& pictures, const BlockAnimations& blocks,
                 Effects& effects, const PropIcons& propIcons) {
    FollowBoard(board, pictures, blocks);
    for (int col = 0; col < board.numx; ++col) {
        for (int row = 0; row < board.numy; ++row) {
            const Cell& cell = board.At(col, row);
            const AnimationHolder& holder =
                pictures.cells[static_cast<size_t>(row * board.numx + col)];
            // Truncates toward zero so the picture lands on a whole pixel: 12.7 is drawn at 12.
            const float x = std::trunc(cell.x);
            const float y = std::trunc(cell.y);
            if (holder.animation && holder.state != AnimState::None) {
                holder.animation->Render(x, y);
            }
            // Prop kind k uses icon k - 1, so prop 6 uses propIcons[5]. Out-of-range props and
            // null icons draw nothing.
            if (cell.prop >= 1 && cell.prop <= kPropKinds && propIcons[cell.prop - 1]) {
                propIcons[cell.prop - 1]->Render(x, y);
            }
        }
    }
    // The bursts are drawn after every cell, so they appear above the blocks and icons.
    RenderBombBursts(effects);
}
