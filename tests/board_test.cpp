// The board: its geometry read from script/block_config.luac, the neighbour
// rule, the cells' pictures following their values through a frame, and the
// column-major drawing.
#include "board/board.h"
#include "block_fixture.h"
#include "board/board_pictures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// LoadConfig writes the script into a fresh temporary game folder; Picture runs FollowBoard first
// so the pictures catch up with the cells before one is read.
class BoardTest : public BlockFixture {
protected:
    // Reads a block_config script with the given body from a fresh game folder.
    void LoadConfig(const std::string& body) {
        folder.Write("script/block_config.luac", body);
        hge->System_SetStateString(HGE_GAMEDIR, folder.Path().string());
        LoadBoardConfig(board);
    }

    // The picture of (col, row) once the pictures have followed the board.
    const AnimationHolder& Picture(int col, int row) {
        FollowBoard(board, pictures, blocks);
        // Pictures are stored row by row: (1, 2) on a 3-wide board is index 7.
        return pictures.cells[static_cast<size_t>(row * board.numx + col)];
    }

    TempFolder folder;
    Board board;
    BoardPictures pictures;
    Effects effects;
};

// With 30-pixel blocks the row pitch is 30 × √3 / 2 = 25.980762; the integer fields truncate the
// 20.9 and 40.7 offsets while BoardOriginY keeps the fraction.
TEST_F(BoardTest, GeometryFollowsTheScriptInItsPrecisions) {
    LoadConfig(
        "block_numx = 10 block_numy = 12 block_width = 31 block_height = 30\n"
        "block_offectx = 20.9 block_offecty = 40.7\n");
    EXPECT_EQ(board.numx, 10);
    EXPECT_EQ(board.numy, 12);
    EXPECT_EQ(board.offsetX, 20);
    EXPECT_EQ(board.halfWidth, 15);  // 31 / 2
    EXPECT_EQ(board.halfHeight, 15);
    EXPECT_EQ(board.rowPitch, 25.980762f);
    // 1.7320508 × 0.5 × 11 × 30 + 40.7 + 15 = 341.49, the fraction of 40.7 kept.
    EXPECT_EQ(board.bottomLine, 341);
    EXPECT_EQ(board.BoardOriginY, 40.7f);
    // The clip rectangle: 31 × 10 + 15 wide, 30 + 12 × 25.980762 high, at the
    // truncated offsets.
    EXPECT_EQ(board.clipX, 20);
    EXPECT_EQ(board.clipY, 40);
    EXPECT_EQ(board.clipWidth, 325);
    EXPECT_EQ(board.clipHeight, 341);
    // wallLeft is offsetX plus half a block, 20 + 15; wallRight is the clip's right edge, 20 + 325
    // = 345, less 15.
    EXPECT_EQ(board.wallLeft, 35);
    EXPECT_EQ(board.wallRight, 330);
    // One cell for each of the 10 × 12 grid places.
    ASSERT_EQ(board.cells.size(), 120u);

    // A shifted cell sits 15 pixels right of a plain one; rows are one pitch
    // apart from the current origin.
    board.BoardOriginY = 40.0f;
    // Worked example: a plain cell centres at offsetX + halfWidth = 35, a shifted one 15 further,
    // and column 3 adds 3 × 31 = 93; CellY(0) is the origin 40 plus halfHeight 15.
    EXPECT_EQ(CellX(board, 0, 0), 35.0f);
    EXPECT_EQ(CellX(board, 0, 1), 50.0f);
    EXPECT_EQ(CellX(board, 3, 1), 35.0f + 93.0f + 15.0f);
    EXPECT_EQ(CellY(board, 0), 55.0f);
    EXPECT_EQ(CellY(board, 2), 55.0f + 2 * 25.980762f);
}

// Zero, negative and missing sizes become 1, and each bad value is reported with its script's
// name.
TEST_F(BoardTest, UnusableSizesAreClampedAndReported) {
    testing::internal::CaptureStderr();
    LoadConfig("block_numx = 0 block_numy = -3 block_width = -31\n");  // no block_height
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(board.numx, 1);
    EXPECT_EQ(board.numy, 1);
    EXPECT_EQ(board.blockWidth, 1);
    EXPECT_EQ(board.blockHeight, 1);
    EXPECT_EQ(board.cells.size(), 1u);
    EXPECT_NE(messages.find("block_numx 0"), std::string::npos) << messages;
    EXPECT_NE(messages.find("block_numy -3"), std::string::npos) << messages;
    EXPECT_NE(messages.find("block_width -31"), std::string::npos) << messages;
    EXPECT_NE(messages.find("block_config.luac"), std::string::npos) << messages;
}

// With no script at all the board still gets a one-cell grid and a zero origin; the captured
// messages are discarded because only the grid matters here.
TEST_F(BoardTest, MissingScriptStillGivesAGrid) {
    testing::internal::CaptureStderr();
    hge->System_SetStateString(HGE_GAMEDIR, folder.Path().string());
    LoadBoardConfig(board);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(board.cells.size(), 1u);
    EXPECT_EQ(board.BoardOriginY, 0.0f);
}

using Neighbours = std::vector<std::pair<int, int>>;

// shifted is the visited cell's own flag, which decides which upper and lower cells count as its
// neighbours.
struct NeighbourCase {
    int col, row, shifted;
    Neighbours expected;  // in visiting order
};

// The grid is plain values: no engine needed.
TEST(BoardValuesTest, NeighboursFollowTheCellsOwnFlagInTheFixedOrder) {
    Board board;
    ConfigureBoard(board, {4, 4, 10, 10, 0, 0.0f}, "test");
    // A shifted cell's upper and lower neighbours lie one column further right; off-grid places
    // are skipped but the order of the rest is kept, so the unshifted corner (0, 0) yields only
    // right and lower-right.
    const NeighbourCase cases[] = {
        // left, right, upper-left, upper-right, lower-left, lower-right
        {1, 1, 0, {{0, 1}, {2, 1}, {0, 0}, {1, 0}, {0, 2}, {1, 2}}},
        {1, 1, 1, {{0, 1}, {2, 1}, {1, 0}, {2, 0}, {1, 2}, {2, 2}}},
        {0, 0, 0, {{1, 0}, {0, 1}}},
        {3, 0, 1, {{2, 0}, {3, 1}}},
        {3, 3, 1, {{2, 3}, {3, 2}}},
        {0, 2, 0, {{1, 2}, {0, 1}, {0, 3}}},
    };
    for (const NeighbourCase& c : cases) {
        // Only the visited cell's flag is set, so each case shows that the rule reads that cell
        // and not its row.
        board.At(c.col, c.row).shifted = c.shifted;
        Neighbours seen;
        ForEachNeighbour(board, c.col, c.row, [&](int col, int row) {
            seen.push_back({col, row});
        });
        EXPECT_EQ(seen, c.expected) << "cell " << c.col << "," << c.row << " shifted " << c.shifted;
    }
}

// After the reset every row is y = origin 20 + halfHeight 5 + row × pitch, so row 0 sits at 25,
// whatever the origin was before.
TEST_F(BoardTest, ResetEmptiesEveryCellAndEffectAndStaggersTheRows) {
    ConfigureBoard(board, {3, 4, 10, 10, 5, 0.0f}, "test");
    FillRow(board, *hge, 2, 1, 7);
    // The picture is first shown to exist, so its absence after the reset proves that ResetBoard
    // released it.
    ASSERT_NE(Picture(1, 2).animation, nullptr);
    board.At(1, 2).prop = 4;
    SpawnRemoval(effects, blocks, 1, 0, 0);
    SpawnFallingBlock(effects, blocks, 2, 0, 0);
    SpawnBombBurst(effects, blocks, 0, 0);
    board.BoardOriginY = 20.0f;
    ResetBoard(board, effects);
    for (int row = 0; row < board.numy; ++row) {
        for (int col = 0; col < board.numx; ++col) {
            const Cell& cell = board.At(col, row);
            EXPECT_EQ(cell.colour, 0);
            EXPECT_EQ(cell.kind, 0);
            EXPECT_EQ(cell.prop, 0);
            EXPECT_EQ(cell.animState, AnimState::None);
            EXPECT_EQ(cell.animColour, 0);
            EXPECT_EQ(Picture(col, row).animation, nullptr);
            EXPECT_EQ(cell.shifted, row % 2);
            EXPECT_EQ(cell.y, 25.0f + row * board.rowPitch);
        }
    }
    EXPECT_TRUE(effects.removals.empty());
    EXPECT_TRUE(effects.fallingBlocks.empty());
    EXPECT_TRUE(effects.bombBursts.empty());
}

// Rows 2 and -1 lie outside the two-row grid and must be refused; a colour count of 0 is reported
// and treated as one colour, so row 1 fills with colour 1.
TEST_F(BoardTest, FillRowNeverWritesOutsideTheGridOrTheColours) {
    ConfigureBoard(board, {5, 2, 10, 10, 0, 0.0f}, "test");
    ResetBoard(board, effects);
    testing::internal::CaptureStderr();
    FillRow(board, *hge, 2, 0, 3);   // no row 2
    FillRow(board, *hge, -1, 0, 3);  // no row -1
    FillRow(board, *hge, 1, 1, 0);   // no colours: colour 1
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("no row 2"), std::string::npos) << messages;
    EXPECT_NE(messages.find("getBlockNum 0"), std::string::npos) << messages;
    for (int col = 0; col < board.numx; ++col) {
        EXPECT_EQ(board.At(col, 0).kind, 0);
        EXPECT_EQ(board.At(col, 1).colour, 1);
        EXPECT_EQ(board.At(col, 1).shifted, 1);
        EXPECT_EQ(board.At(col, 1).animState, AnimState::Normal);
    }
}

// A one-cell board; after 0.15 seconds the Hit picture is on frame 1, which makes the restart
// below visible.
TEST_F(BoardTest, SettingHitAgainRestartsItsPictureAndZeroReleasesIt) {
    ConfigureBoard(board, {1, 1, 10, 10, 0, 0.0f}, "test");
    Cell& cell = board.At(0, 0);
    SetCellAnimation(cell, AnimState::Hit, 3);
    Picture(0, 0).animation->Update(0.15f);
    ASSERT_EQ(Picture(0, 0).animation->GetFrame(), 1);
    // The same state and colour again: the cell's values look the same, but
    // its picture starts over.
    SetCellAnimation(cell, AnimState::Hit, 3);
    EXPECT_EQ(Picture(0, 0).animation->GetFrame(), 0);
    EXPECT_TRUE(Picture(0, 0).animation->IsPlaying());
    EXPECT_EQ(Picture(0, 0).state, AnimState::Hit);
    EXPECT_EQ(Picture(0, 0).colour, 3);

    // Colour 0 clears the state to None and releases the picture rather than keeping a blank one.
    SetCellAnimation(cell, AnimState::Normal, 0);
    EXPECT_EQ(cell.animState, AnimState::None);
    EXPECT_EQ(cell.animColour, 0);
    EXPECT_EQ(Picture(0, 0).animation, nullptr);
    SetCellAnimation(cell, AnimState::Hit, kBombColour);  // no block picture for the bomb
    EXPECT_EQ(cell.animState, AnimState::None);
    EXPECT_EQ(Picture(0, 0).animation, nullptr);

    // Colour 8 falls with the bomb template, colours 5 and 7 use slots 4 and 6, and 9 has no
    // template.
    EXPECT_EQ(FallAnimationFor(blocks, 8), blocks.bomb.get());
    EXPECT_EQ(FallAnimationFor(blocks, 5), blocks.normal[4].get());
    EXPECT_EQ(RemovalAnimationFor(blocks, 7), blocks.remove[6].get());
    EXPECT_EQ(FallAnimationFor(blocks, 9), nullptr);
}

// Cell 0 plays the three-frame Hit while cell 1 plays Normal, so the two paths of UpdateBoard are
// compared side by side.
TEST_F(BoardTest, AFinishedHitTurnsNormalInTheSameUpdateAndNormalKeepsLooping) {
    ConfigureBoard(board, {2, 1, 10, 10, 0, 0.0f}, "test");
    ResetBoard(board, effects);
    board.At(0, 0).colour = 4;
    SetCellAnimation(board.At(0, 0), AnimState::Hit, 4);
    board.At(1, 0).colour = 2;
    SetCellAnimation(board.At(1, 0), AnimState::Normal, 2);

    UpdateBoard(board, pictures, blocks, effects, 0.25f);  // the three-frame Hit is still on
    EXPECT_EQ(board.At(0, 0).animState, AnimState::Hit);
    // By 0.35 seconds Hit is spent, and the same update switches the cell and its picture to
    // Normal in colour 4 from frame 0.
    UpdateBoard(board, pictures, blocks, effects, 0.1f);  // its last frame is used up
    EXPECT_EQ(board.At(0, 0).animState, AnimState::Normal);
    EXPECT_EQ(board.At(0, 0).animColour, 4);
    const AnimationHolder& done = pictures.cells[0];
    EXPECT_EQ(done.state, AnimState::Normal);
    EXPECT_EQ(done.colour, 4);
    EXPECT_TRUE(done.animation->IsPlaying());
    EXPECT_EQ(done.animation->GetFrame(), 0);

    // Two further seconds prove that Normal loops instead of stopping like Hit.
    for (int i = 0; i < 20; ++i) {
        UpdateBoard(board, pictures, blocks, effects, 0.1f);
    }
    EXPECT_EQ(board.At(1, 0).animState, AnimState::Normal);
    EXPECT_TRUE(pictures.cells[1].animation->IsPlaying());
}

// 4-pixel cells under 8-pixel pictures overlap, so the colour found in a shared pixel shows which
// column was drawn last.
TEST_F(BoardTest, DrawsColumnByColumnWithPropIconsOnTop) {
    // 4-pixel cells under 8-pixel pictures, so neighbours overlap.
    ConfigureBoard(board, {2, 2, 4, 4, 0, 0.0f}, "test");
    ResetBoard(board, effects);
    // (1, 0) draws at (6, 2); the shifted (0, 1) at (4, 5), truncated from 5.46.
    Cell& upperRight = board.At(1, 0);
    upperRight.colour = 1;
    SetCellAnimation(upperRight, AnimState::Normal, 1);
    Cell& lowerLeft = board.At(0, 1);
    lowerLeft.colour = 2;
    SetCellAnimation(lowerLeft, AnimState::Normal, 2);
    lowerLeft.prop = 3;
    // A 2 × 2 icon placed in slot 2 serves prop 3, so the icon table is indexed by prop minus one.
    auto icon = std::make_unique<hgeAnimation>(SolidTexture(2, 2, kBombPixel), 1, 1.0f, 0.0f, 0.0f,
                                               2.0f, 2.0f);
    PropIcons icons{};
    icons[2] = icon.get();

    BeginFrame();
    RenderBoard(board, pictures, blocks, effects, icons);
    hge->Gfx_EndScene();
    // Column 1 is drawn after column 0, so it covers the overlap.
    EXPECT_EQ(Pixel(8, 7), kColourPixel[0]);
    EXPECT_EQ(Pixel(5, 11), kColourPixel[1]);
    // The aim icon at the lower-left cell's whole-pixel point.
    EXPECT_EQ(Pixel(4, 5), kBombPixel);
    EXPECT_EQ(Pixel(5, 6), kBombPixel);
    EXPECT_EQ(Pixel(5, 7), kColourPixel[1]);
}

}  // namespace
