// How near the level's end is, read from the board: the count of board steps
// it surely survives must match what the rules then do, a landing under the
// lowest block and the advances (pushed rows, the lowered field) alike.
#include "game/level_end.h"
#include "game/advance.h"
#include "play_fixture.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class LevelEndTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        UseRules(folder, "function getBlockNum(n) return 3 end\n");
        game.level.current = 1;
    }

    // The field lowered by `lowered` rows and a chain of blocks down column
    // 5 from row 0 to `lowest` (none for -1), colours 1 and 2 by turns so
    // that nothing matches.
    void LayChain(int lowest, int lowered) {
        game.board.BoardOriginY = 30.0f + static_cast<float>(lowered) * game.board.rowPitch;
        std::string text;
        for (int row = 0; row <= lowest; ++row) {
            text += ". . . . . " + std::to_string(1 + row % 2) + "\n";
        }
        Lay(text.empty() ? ".\n" : text);
        game.gameState = GameState::Playing;
    }

    TempFolder folder;
};

TEST_F(LevelEndTest, StepsBeforeLossMatchWhatTheRulesDo) {
    // The fixture's grid has 14 rows; at the starting place the last row's
    // centre is the bottom line, and each lowering of the field costs a row.
    const struct {
        int lowest;  // row of the lowest block, -1 for none
        int lowered;
        int steps;
    } cases[] = {
        {-1, 0, 13}, {0, 0, 13}, {9, 0, 4}, {11, 0, 2}, {12, 0, 1},  {13, 0, 0},
        {5, 6, 2},   {6, 6, 1},  {7, 6, 0}, {0, 12, 1}, {-1, 13, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "lowest " << c.lowest << ", lowered " << c.lowered);
        LayChain(c.lowest, c.lowered);
        EXPECT_EQ(StepsBeforeLoss(game.board), c.steps);

        // A block settling under the lowest one loses exactly when no step
        // is left. The chain is column 5's cells, so arriving straight under
        // its last block settles in the row below it.
        if (c.lowest >= 0) {
            const Cell& last = At(5, c.lowest);
            Arrive(last.x, last.y + 30.0f, 3);
            EXPECT_EQ(game.gameState == GameState::FailBanner, c.steps == 0);
        }

        // The field lowered under its ceiling: exactly `steps` advances pass.
        LayChain(c.lowest, c.lowered);
        game.level.needRemove = 0;
        int survived = 0;
        while (survived <= 14) {
            AdvanceBoard(game);
            if (game.gameState != GameState::Playing) {
                break;
            }
            ++survived;
        }
        if (c.lowest >= 0) {
            EXPECT_EQ(game.gameState, GameState::FailBanner);
            EXPECT_EQ(survived, c.steps);
        } else {
            // An empty field lowered is a level won, unless it went too far.
            EXPECT_EQ(game.gameState, c.steps == 0 ? GameState::FailBanner : GameState::PassBanner);
        }

        // Rows pushed in from the top: at least `steps` pushes pass.
        LayChain(c.lowest, c.lowered);
        game.level.needRemove = 20;
        for (int push = 0; push < c.steps; ++push) {
            AdvanceBoard(game);
            ASSERT_EQ(game.gameState, GameState::Playing) << "push " << push;
        }
    }
}

TEST_F(LevelEndTest, ALevelCanBeWonOnlyOnceNoRowsAreLeftToCome) {
    // Pass from an emptied board: with rows to come, a cleared field just
    // takes the next row.
    for (int rows : {2, 1, 0, -1}) {
        SCOPED_TRACE(rows);
        LayChain(-1, 0);
        game.level.needRemove = rows;
        EXPECT_EQ(CanPassNow(game.level), rows <= 0);
        AdvanceBoard(game);
        EXPECT_EQ(game.gameState == GameState::PassBanner, rows <= 0);
    }
}

}  // namespace
