/*
 * Reads the grid, clamps it, derives the field's geometry from it, and places, resets and fills
 * cells. LoadBoardConfig passes the six keys to ConfigureBoard, which must run before any cell
 * call because it sizes the cells vector that At indexes. A cell's x and y follow from
 * BoardOriginY, which starts at block_offecty, and are only current after PlaceCell recomputes
 * them. ResetBoard and FillRow both place each cell before they set its content.
 */
#include "board/board.h"

#include "board/effects.h"

#include "engine/diagnostic.h"
#include "engine/hge.h"
#include "ui/layout_script.h"
#include "ui/lua_script.h"

namespace {

constexpr const char* kBoardScript = "script/block_config.luac";

// A grid side or block size the game can work with: at least one, and small
// enough that the grid and its pixel sums stay far from overflow.
constexpr int kMaxGridSide = 256;
constexpr int kMaxBlockSize = 1024;

int ClampParam(const std::string& source, const char* key, int value, int low, int high) {
    // For example, block_numx 0 with bounds 1..256 becomes 1 and 300 becomes 256, each with one
    // line reported.
    const int clamped = value < low ? low : (value > high ? high : value);
    if (clamped != value) {
        Diagnose(source,
                 Format("%s %d is outside %d..%d; using %d", key, value, low, high, clamped));
    }
    return clamped;
}

}  // namespace

void LoadBoardConfig(Board& board) {
    LayoutScript layout("board", "", kBoardScript);
    BoardParams params;
    params.numx = layout.Int("block_numx");
    params.numy = layout.Int("block_numy");
    params.blockWidth = layout.Int("block_width");
    params.blockHeight = layout.Int("block_height");
    params.offsetX = layout.Int("block_offectx");
    // Read as a Number so that its fraction is kept; the other five keys are whole numbers.
    params.offsetY = static_cast<float>(layout.Number("block_offecty"));
    ConfigureBoard(board, params, kBoardScript);
}

void ConfigureBoard(Board& board, BoardParams params, const std::string& source) {
    board.numx = ClampParam(source, "block_numx", params.numx, 1, kMaxGridSide);
    board.numy = ClampParam(source, "block_numy", params.numy, 1, kMaxGridSide);
    board.blockWidth = ClampParam(source, "block_width", params.blockWidth, 1, kMaxBlockSize);
    board.blockHeight = ClampParam(source, "block_height", params.blockHeight, 1, kMaxBlockSize);
    board.offsetX = params.offsetX;
    board.offsetY = params.offsetY;
    board.offsetYInt = TruncateToInt(params.offsetY);

    // Integer division: a width of 41 gives 20.
    board.halfWidth = board.blockWidth / 2;
    board.halfHeight = board.blockHeight / 2;
    // Rows overlap as in a hexagonal grid: a block height of 40 gives a pitch of about 34.64.
    board.rowPitch = static_cast<float>(static_cast<double>(kSqrt3) * 0.5 * board.blockHeight);
    // The last row's centre at the starting place, carried in double and
    // with the fraction of block_offecty kept.
    board.bottomLine =
        TruncateToInt(static_cast<double>(kSqrt3) * 0.5 * (board.numy - 1) * board.blockHeight +
                      static_cast<double>(board.offsetY) + board.halfHeight);

    board.clipX = board.offsetX;
    board.clipY = board.offsetYInt;
    // One half block more than the columns, for the shifted rows: 10 columns of 40 give 420.
    board.clipWidth = board.blockWidth * board.numx + board.halfWidth;
    board.clipHeight = TruncateToInt(static_cast<float>(board.blockHeight) +
                                     static_cast<float>(board.numy) * board.rowPitch);
    board.wallLeft = board.offsetX + board.halfWidth;
    // With an even block width, wallLeft is the centre of an unshifted row's first cell and
    // wallRight the centre of a shifted row's last cell.
    board.wallRight = board.offsetX + board.blockWidth * board.numx;

    board.BoardOriginY = board.offsetY;
    // Sized numx × numy; with both sides clamped to 256, At's int index cannot overflow.
    board.cells =
        std::vector<Cell>(static_cast<size_t>(board.numx) * static_cast<size_t>(board.numy));
}

float CellX(const Board& board, int col, int shifted) {
    float x = static_cast<float>(board.halfWidth + board.offsetX) +
              static_cast<float>(board.blockWidth * col);
    // A shifted row sits half a block to the right: column 0 of width 40 at offset 0 is at 20, or
    // 40 when shifted.
    if (shifted) {
        x += static_cast<float>(board.halfWidth);
    }
    return x;
}

float CellY(const Board& board, int row) {
    // BoardOriginY, not offsetY, so cells placed after the board advances sit lower by that much.
    return static_cast<float>(board.halfHeight) + board.BoardOriginY +
           static_cast<float>(row) * board.rowPitch;
}

void PlaceCell(Board& board, int col, int row, int shifted) {
    Cell& cell = board.At(col, row);
    cell.shifted = shifted;
    cell.x = CellX(board, col, shifted);
    cell.y = CellY(board, row);
}

void ResetBoard(Board& board, Effects& effects) {
    for (int row = 0; row < board.numy; ++row) {
        for (int col = 0; col < board.numx; ++col) {
            // Odd rows are the shifted ones.
            PlaceCell(board, col, row, row % 2);
            Cell& cell = board.At(col, row);
            cell.prop = 0;
            cell.kind = BlockKind::Empty;
            cell.colour = 0;
            SetCellAnimation(cell, AnimState::None, 0);
        }
    }
    ClearEffects(effects);
}

int ClampColours(int colours) {
    return ClampParam("level rules", "getBlockNum", colours, 1, kBlockColours);
}

void FillRow(Board& board, HGE& hge, int row, int shifted, int colours) {
    if (row < 0 || row >= board.numy) {
        Diagnose("board", Format("no row %d to fill in a grid of %d rows", row, board.numy));
        return;
    }
    // A colour count of 9, for example, becomes 7 and is reported.
    colours = ClampColours(colours);
    for (int col = 0; col < board.numx; ++col) {
        PlaceCell(board, col, row, shifted);
        Cell& cell = board.At(col, row);
        cell.kind = BlockKind::Normal;
        // Each colour in 1..colours is drawn from the engine's random source.
        cell.colour = hge.Random_Int(1, colours);
        SetCellAnimation(cell, AnimState::Normal, cell.colour);
    }
}
