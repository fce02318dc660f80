// A game controller as the game sees it: SDL's virtual joystick, taken by its
// game-controller layer for a pad, drives the virtual keys (buttons, D-pad,
// the stick with its dead zone and amount), and a pad pulled out lets go of
// its keys and reports PadLost; one plugged in mid-run works at once.
#include "engine/gamepad.h"
#include "engine/hge.h"
#include "offscreen_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A stick position half way from the dead zone's edge to full deflection.
constexpr float kEdge = kStickDeadZone * 32767.0f;
constexpr auto kHalfWay = static_cast<Sint16>(kEdge + (32767.0f - kEdge) / 2);

TEST(StickAmount, RisesFromTheDeadZoneToFullDeflection) {
    struct Case {
        Sint16 raw;
        float amount;
    };
    // Both edges of the dead zone, positive and negative, give 0. -32768 counts as full deflection
    // just as 32767 does, although its magnitude is one larger.
    for (const Case& c : {Case{0, 0.0f}, Case{static_cast<Sint16>(kEdge), 0.0f},
                          Case{static_cast<Sint16>(-kEdge), 0.0f}, Case{32767, 1.0f},
                          Case{-32768, 1.0f}, Case{kHalfWay, 0.5f}}) {
        EXPECT_NEAR(StickAmount(c.raw), c.amount, 1e-3) << "raw " << c.raw;
    }
}

// Runs frames on the offscreen backend; before each one the pad actions
// listed for it run, and the frame function samples the keys.
class GamepadTest : public ::testing::Test {
public:  // the cases' lambdas drive the pad through it
    // Each run starts a fresh 8×8 offscreen engine. Before each frame, the backend runs that
    // frame's scripted pad actions. The frame function then records one Sample of the watched
    // keys. The pad-lost function records the frame number it fired on.
    void SetUp() override {
        const OffscreenEngine engine = StartOffscreenEngine({.width = 8, .height = 8});
        hge = engine.hge;
        backend = engine.backend;
        ASSERT_EQ(engine.error, "");
        backend->SetBeforeFrame([this](HGE&, int frame) {
            for (const auto& action : script[frame]) {
                action();
            }
        });
        // The run ends after `frames` frames, and frame numbers start at 1. So samples[i] is the
        // keys seen on frame i + 1; for example, samples[1] is frame 2.
        backend->SetAfterFrame([this](int frame) { return frame < frames; });
        hge->System_SetStateFunc(HGE_FRAMEFUNC, [this] {
            Sample sample;
            for (int key :
                 {HGEK_ENTER, HGEK_SPACE, HGEK_ESCAPE, HGEK_LEFT, HGEK_RIGHT, HGEK_UP, HGEK_DOWN}) {
                if (hge->Input_GetKeyState(key)) {
                    sample[key] = hge->Input_GetKeyAmount(key);
                }
            }
            samples.push_back(sample);
            return false;
        });
        hge->System_SetStateFunc(HGE_PADLOSTFUNC, [this] {
            lostAtFrame.push_back(backend->Frame());
            return false;
        });
    }
    void TearDown() override { StopOffscreenEngine(hge); }
    // Run checks for exactly one sample per frame, which the indexing of samples in the tests
    // relies on.
    void Run(int count) {
        frames = count;
        ASSERT_TRUE(hge->System_Start());
        ASSERT_EQ(static_cast<int>(samples.size()), count);
    }
    // Actions for one frame run in the order they were added. Plug must therefore come before a
    // Button on the same frame, as in APadPluggedInMidRunWorksAtOnce.
    void At(int frame, std::function<void()> action) { script[frame].push_back(std::move(action)); }
    void Button(int frame, const char* name, bool down) {
        At(frame, [this, name, down] {
            ASSERT_TRUE(backend->SetPadButton(0, PadButtonFromName(name), down)) << name;
        });
    }
    void Axis(int frame, const char* name, Sint16 value) {
        At(frame, [this, name, value] {
            ASSERT_TRUE(backend->SetPadAxis(0, PadAxisFromName(name), value)) << name;
        });
    }
    void Plug(int frame) {
        At(frame, [this] { ASSERT_EQ(backend->AttachPad(), 0) << SDL_GetError(); });
    }

    using Sample = std::map<int, float>;  // the keys held, with their amounts
    HGE* hge = nullptr;
    OffscreenBackend* backend = nullptr;
    std::map<int, std::vector<std::function<void()>>> script;
    std::vector<Sample> samples;
    std::vector<int> lostAtFrame;
    int frames = 0;
};

TEST_F(GamepadTest, ButtonsAndTheStickHoldTheirKeys) {
    struct Case {
        const char* name;
        std::function<void(GamepadTest&)> press;
        Sample held;
    };
    const std::vector<Case> cases = {
        {"A is Enter and Space",
         [](GamepadTest& t) { t.Button(2, "a", true); },
         {{HGEK_ENTER, 1.0f}, {HGEK_SPACE, 1.0f}}},
        {"B is Esc", [](GamepadTest& t) { t.Button(2, "b", true); }, {{HGEK_ESCAPE, 1.0f}}},
        {"Start is Esc", [](GamepadTest& t) { t.Button(2, "start", true); }, {{HGEK_ESCAPE, 1.0f}}},
        {"the D-pad is the arrows",
         [](GamepadTest& t) {
             t.Button(2, "dpleft", true);
             t.Button(2, "dpup", true);
         },
         {{HGEK_LEFT, 1.0f}, {HGEK_UP, 1.0f}}},
        {"the stick pushed fully right and down",
         [](GamepadTest& t) {
             t.Axis(2, "leftx", 32767);
             t.Axis(2, "lefty", 32767);
         },
         {{HGEK_RIGHT, 1.0f}, {HGEK_DOWN, 1.0f}}},
        {"the stick half way left holds Left half way",
         [](GamepadTest& t) { t.Axis(2, "leftx", static_cast<Sint16>(-kHalfWay)); },
         {{HGEK_LEFT, 0.5f}}},
        {"the stick inside its dead zone holds nothing",
         [](GamepadTest& t) { t.Axis(2, "leftx", static_cast<Sint16>(-kEdge / 2)); },
         {}},
        {"the D-pad and the stick together: the further one counts",
         [](GamepadTest& t) {
             // The stick gives Left 0.5 and the D-pad gives Left 1.0. The held amount is the
             // larger, 1.0.
             t.Axis(2, "leftx", static_cast<Sint16>(-kHalfWay));
             t.Button(2, "dpleft", true);
         },
         {{HGEK_LEFT, 1.0f}}},
    };
    // Each case gets a clean engine. TearDown first stops the fixture's own engine (or the
    // previous case's), then the script and samples are cleared before SetUp builds the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        script.clear();
        samples.clear();
        SetUp();
        Plug(1);
        c.press(*this);
        Run(3);
        // Frame 1 only plugs the pad in, so nothing may be held yet. The press lands on frame 2,
        // which is samples[1].
        EXPECT_TRUE(samples[0].empty());
        // The size check makes any extra key fail the case, not just a missing one.
        EXPECT_TRUE(samples[1].size() == c.held.size());
        for (const auto& [key, amount] : c.held) {
            ASSERT_TRUE(samples[1].count(key)) << "key " << key;
            EXPECT_NEAR(samples[1].at(key), amount, 1e-3) << "key " << key;
        }
    }
}

// A is released on frame 3 while the stick still holds Left, so only Left stays. Centring the
// stick on frame 4 then leaves nothing held.
TEST_F(GamepadTest, ReleasingAButtonOrCentringTheStickLetsGo) {
    Plug(1);
    Button(2, "a", true);
    Axis(2, "leftx", -32768);
    Button(3, "a", false);
    Axis(4, "leftx", 0);
    Run(4);
    EXPECT_EQ(samples[1], (Sample{{HGEK_ENTER, 1.0f}, {HGEK_SPACE, 1.0f}, {HGEK_LEFT, 1.0f}}));
    EXPECT_EQ(samples[2], (Sample{{HGEK_LEFT, 1.0f}}));
    EXPECT_EQ(samples[3], Sample{});
}

// The detach on frame 3 must clear Right on that same frame's sample. PadLost must fire exactly
// once, on frame 3, not again on frame 4.
TEST_F(GamepadTest, APadPulledOutLetsGoOfItsKeysAndIsReportedOnce) {
    Plug(1);
    Button(2, "dpright", true);
    At(3, [this] { ASSERT_TRUE(backend->DetachPad(0)); });
    Run(4);
    EXPECT_EQ(samples[1], (Sample{{HGEK_RIGHT, 1.0f}}));
    EXPECT_EQ(samples[2], Sample{});
    EXPECT_EQ(lostAtFrame, std::vector<int>{3});
}

// The pad is attached and pressed on frame 5, the last frame. Escape must show in samples[4] with
// no PadLost, while frame 4 (samples[3]) is still empty.
TEST_F(GamepadTest, APadPluggedInMidRunWorksAtOnce) {
    Plug(5);
    Button(5, "b", true);
    Run(5);
    EXPECT_EQ(samples[3], Sample{});
    EXPECT_EQ(samples[4], (Sample{{HGEK_ESCAPE, 1.0f}}));
    EXPECT_TRUE(lostAtFrame.empty());
}

}  // namespace
