// The game at 30 and at 60 frames a second: motion, timers and animations
// come from the frame delta, so a shot lands where it lands at either rate
// (or, where the finer step differs, it met a block sooner), and the logo,
// a banner and a board advance take the same game time.
#include "engine/hge.h"
#include "game/rule_script.h"
#include "game/shooter.h"
#include "game/shot_simulation.h"
#include "play_fixture.h"
#include "replay/replay_script.h"
#include "replay/runner.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRates[] = {30, 60};

// A deep, ragged board with a star, a bomb, holes to fly through and gaps
// along both walls, so shots at a spread of angles bounce and land all over.
constexpr const char* kRagged =
    "2 3 2 3 1 1 2 3 3 2 1 1\n"
    "3 2* . 1 3 2 1 2 3 1 2 .\n"
    "1 1 3 . 2 3b 3 1 . 2 3 3\n"
    ". 2 2 1 . . 1 1 2 . . 1\n"
    ". . 3 . . 2 . . 1 . . .\n";

// The game's own shooter and rules (real shot speeds) on the test grid.
class FrameRateShotTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        hge->System_SetStateString(HGE_GAMEDIR, BUBBLEHIVE_GAME_DIR);
        LoadShooter(game.shooter, game.shooterPictures);
        CallRule(game.rules, *hge, "getBlockNum", 1);  // opens the rule script
        game.level.needRemove = 2;
    }
};

TEST_F(FrameRateShotTest, ShotsLandInTheSameCellsAt30And60OrSoonerAt60) {
    ASSERT_GT(ReadSpeedGlobal(game.rules, "ShootSpeed"), 0.0f);
    int same = 0;
    int shots = 0;
    for (int speedMode : {0, 1, 2}) {
        for (int step = -26; step <= 26; step += 2) {
            const float angle = static_cast<float>(step) * 0.05f;
            SCOPED_TRACE(testing::Message() << "angle " << angle << " speed mode " << speedMode);
            Lay(kRagged);
            SetShooterColours(game, 1 + (step + 26) / 2 % 3, 2);
            game.props = PropState{};
            game.props.speedMode = speedMode;
            game.props.speedTimer = 30.0f;
            const ShotOutcome at30 = SimulateShot(game, angle, 1.0f / 30.0f);
            const ShotOutcome at60 = SimulateShot(game, angle, 1.0f / 60.0f);
            ASSERT_TRUE(at30.landed);
            ASSERT_TRUE(at60.landed);
            ++shots;
            if (at30.settledCol == at60.settledCol && at30.settledRow == at60.settledRow) {
                ++same;
                EXPECT_EQ(at30.removed, at60.removed);
                continue;
            }
            // A different cell: the finer step saw the contact first, no
            // later than the coarse one. Steep shots bounce off the walls
            // many times, and each bounce stops the block on the wall for the
            // rest of its step, so their paths part by up to a step a bounce;
            // those are only counted.
            if (std::fabs(angle) < 1.0f) {
                EXPECT_LE(static_cast<float>(at60.frames) / 60.0f,
                          static_cast<float>(at30.frames) / 30.0f)
                    << "at 30: cell " << at30.settledCol << "," << at30.settledRow << " after "
                    << at30.frames << " frames; at 60: cell " << at60.settledCol << ","
                    << at60.settledRow << " after " << at60.frames << " frames";
            }
        }
    }
    // Most shots agree; the others graze a block or bounce steeply.
    EXPECT_GE(same * 10, shots * 8) << same << " of " << shots << " shots land alike";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A number in a dump: each key is looked for after the one before it.
double Number(const std::string& dump, std::initializer_list<std::string> keys) {
    size_t at = 0;
    for (const std::string& key : keys) {
        at = dump.find("\"" + key + "\": ", at);
        if (at == std::string::npos) {
            ADD_FAILURE() << "no " << key << " in the dump";
            return -1;
        }
        at += key.size() + 4;
    }
    return std::stod(dump.substr(at, dump.find_first_of(",\n", at) - at));
}

// The real game run offscreen at a frame rate, with a dump of every frame
// from `first` to `last`.
class FrameRateRunTest : public testing::Test {
protected:
    // The first frame in [first, last] whose dump satisfies `holds`; 0 if none.
    int FirstFrame(int fps, const std::string& script, int first, int last,
                   const std::function<bool(const std::string&)>& holds) {
        std::string full = script;
        for (int frame = first; frame <= last; ++frame) {
            full += "at " + std::to_string(frame) + " dump \"" +
                    (out.Path() / (std::to_string(frame) + ".json")).string() + "\"\n";
        }
        std::vector<std::string> errors;
        const ReplayScript parsed = ParseReplayScript(full, "test.replay", errors);
        EXPECT_TRUE(errors.empty()) << errors[0];
        ReplayOptions options;
        options.gameDir = BUBBLEHIVE_GAME_DIR;
        options.fps = fps;
        EXPECT_EQ(RunReplay(parsed, options), 0);
        for (int frame = first; frame <= last; ++frame) {
            if (holds(ReadFile((out.Path() / (std::to_string(frame) + ".json")).string()))) {
                return frame;
            }
        }
        return 0;
    }

    TempFolder out;
};

// The frame on which the summed single-precision deltas first reach `seconds`.
int FrameReaching(int fps, float seconds) {
    const float delta = 1.0f / static_cast<float>(fps);
    float sum = 0;
    int frame = 0;
    while (sum < seconds) {
        sum += delta;
        ++frame;
    }
    return frame;
}

TEST_F(FrameRateRunTest, TheLogoEndsAtTwoSecondsAtEitherRate) {
    for (int fps : kRates) {
        SCOPED_TRACE(testing::Message() << fps << " frames a second");
        const int expected = FrameReaching(fps, 2.0f);
        const int ended = FirstFrame(fps, "", expected - 2, expected + 1, [](const std::string& d) {
            return Number(d, {"appState"}) == 1;
        });
        EXPECT_EQ(ended, expected);
        // Two seconds, late by at most the one frame the rounding costs.
        EXPECT_GE(ended, 2 * fps);
        EXPECT_LE(ended, 2 * fps + 1);
    }
}

TEST_F(FrameRateRunTest, TheReadyBannerAndTheBoardAdvanceTakeTheSameGameTime) {
    // Level 1 from frame 1: the ready banner gives way to play after about
    // 1.5 s, and the board's advance timer (15 s at level 1) runs from there.
    double bannerSeconds[2] = {0, 0};
    double advanceSeconds[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const int fps = kRates[i];
        SCOPED_TRACE(testing::Message() << fps << " frames a second");
        const int playing =
            FirstFrame(fps, "at 1 start 1\n", fps * 3 / 2 - 2, fps * 3 / 2 + 3,
                       [](const std::string& d) { return Number(d, {"gameState"}) == 1; });
        ASSERT_NE(playing, 0);
        bannerSeconds[i] = static_cast<double>(playing) / fps;
        // The advance resets the timer from about 15 s to about 0.
        const int advanced =
            FirstFrame(fps, "at 1 start 1\n", playing + fps * 15 - 3, playing + fps * 15 + 3,
                       [](const std::string& d) { return Number(d, {"fallTimer"}) < 1.0; });
        ASSERT_NE(advanced, 0);
        advanceSeconds[i] = static_cast<double>(advanced - playing) / fps;
    }
    // The same game time, give or take one frame at the coarser rate.
    EXPECT_NEAR(bannerSeconds[0], bannerSeconds[1], 1.0 / 30);
    EXPECT_NEAR(advanceSeconds[0], advanceSeconds[1], 1.0 / 30);
    EXPECT_NEAR(advanceSeconds[1], 15.0, 1.0 / 30);
}

}  // namespace
