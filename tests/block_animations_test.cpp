// Loading the block templates: from the game's own scripts and pack, and
// from a script that names nothing the pack has.
#include "board/block_animations.h"
#include "app/pack_password.h"
#include "offscreen_engine.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test fills blocks from a game folder chosen through HGE_GAMEDIR; TearDown empties blocks
// before the base class's teardown runs, so the templates are released ahead of whatever that
// teardown stops.
class BlockAnimationsTest : public OffscreenEngineTest {
protected:
    void TearDown() override {
        blocks = BlockAnimations{};
        OffscreenEngineTest::TearDown();
    }

    // Whether the template is a copy of the pack's animation of that name.
    void ExpectCopyOf(const hgeAnimation* copy, const std::string& name) {
        // The helper runs many times per test, so the trace tags each failure with the animation's
        // name.
        SCOPED_TRACE(name);
        ASSERT_NE(copy, nullptr);
        // The original is looked up in the resources that LoadBlockAnimations left in blocks, so
        // the helper is only meaningful after a load.
        hgeAnimation* original = blocks.resources->GetAnimation(name);
        ASSERT_NE(original, nullptr);
        // A template must be a separate object, yet share the pack animation's texture, frame
        // count, play mode and texture-rectangle origin.
        EXPECT_NE(copy, original);
        EXPECT_EQ(copy->GetTexture(), original->GetTexture());
        EXPECT_EQ(copy->GetFrames(), original->GetFrames());
        EXPECT_EQ(copy->GetMode(), original->GetMode());
        float x1, y1, w1, h1, x2, y2, w2, h2;
        copy->GetTextureRect(&x1, &y1, &w1, &h1);
        original->GetTextureRect(&x2, &y2, &w2, &h2);
        EXPECT_EQ(x1, x2);
        EXPECT_EQ(y1, y2);
    }

    BlockAnimations blocks;
};

TEST_F(BlockAnimationsTest, TheGamesTemplatesAreCopiesOfTheNamedAnimations) {
    // The real game folder and its image.dat pack are used; without the pack there is nothing to
    // compare against, hence ASSERT.
    hge->System_SetStateString(HGE_GAMEDIR, BUBBLEHIVE_GAME_DIR);
    ASSERT_TRUE(hge->Resource_AttachPack(hge->Resource_MakePath("image.dat"), kPackPassword));
    // Standard error is captured so the test can require silence: the shipped scripts name only
    // animations the pack holds.
    testing::internal::CaptureStderr();
    LoadBlockAnimations(blocks);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Colour c maps to slot c - 1 and to names ending in c; colour 3, for example, must be a copy
    // of "block_normal3" in normal[2].
    for (int colour = 1; colour <= kBlockColours; ++colour) {
        const std::string n = std::to_string(colour);
        ExpectCopyOf(blocks.normal[colour - 1].get(), "block_normal" + n);
        ExpectCopyOf(blocks.hit[colour - 1].get(), "block_hit" + n);
        ExpectCopyOf(blocks.remove[colour - 1].get(), "block_remove" + n);
    }
    ExpectCopyOf(blocks.bomb.get(), "bomb_burst");
    EXPECT_EQ(blocks.fallSpeed, 60.0f);
    EXPECT_EQ(blocks.acceleration, 1100.0f);
}

// The script names one animation the pack lacks and sets only fallspeed; no pack is attached, so
// every template falls back.
TEST_F(BlockAnimationsTest, MissingNamesGivePlaceholdersAndMissingNumbersZero) {
    TempFolder folder;
    folder.Write("script/block_anima.luac", "block_normal1 = 'nothing' fallspeed = 80\n");
    hge->System_SetStateString(HGE_GAMEDIR, folder.Path().string());
    testing::internal::CaptureStderr();
    LoadBlockAnimations(blocks);
    const std::string messages = testing::internal::GetCapturedStderr();
    // The loader reports the unknown name and the number missing under its script name, jiasu,
    // whose value then reads as zero.
    EXPECT_NE(messages.find("nothing"), std::string::npos) << messages;
    EXPECT_NE(messages.find("jiasu"), std::string::npos) << messages;
    // Every slot is filled even though the script named only one, so drawing code never meets a
    // null template.
    for (int colour = 1; colour <= kBlockColours; ++colour) {
        EXPECT_NE(blocks.normal[colour - 1], nullptr);
        EXPECT_NE(blocks.hit[colour - 1], nullptr);
        EXPECT_NE(blocks.remove[colour - 1], nullptr);
    }
    EXPECT_NE(blocks.bomb, nullptr);
    EXPECT_EQ(blocks.fallSpeed, 80.0f);
    EXPECT_EQ(blocks.acceleration, 0.0f);

    // A cell set from a placeholder still shows and plays.
    AnimationHolder holder;
    // Colour 2 takes the placeholder in slot 1; the holder must still get an animation and the
    // Normal state.
    SetHolderAnimation(blocks, holder, AnimState::Normal, 2);
    ASSERT_NE(holder.animation, nullptr);
    EXPECT_EQ(holder.state, AnimState::Normal);
}

}  // namespace
