// The frame loop on the offscreen backend: virtual deltas, the frame hooks,
// and the ways the loop ends.
#include "engine/hge.h"
#include "offscreen_engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// What the hooks saw in one run: the delta each frame function read, the frame numbers given to
// the before- and after-frame hooks, and how many times the render function ran.
struct LoopRun {
    std::vector<float> deltas;
    std::vector<int> before;
    std::vector<int> after;
    int renders = 0;
};

// Runs the loop with the given frame rate until the after-frame hook stops
// it at stopAt (or something else ends it first).
class EngineLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Initiated by Start, once the test has set the frame rate.
        const OffscreenEngine engine =
            StartOffscreenEngine({.width = 8, .height = 8, .initiate = false});
        hge = engine.hge;
        backend = engine.backend;
        ASSERT_EQ(engine.error, "");
        backend->SetBeforeFrame([this](HGE&, int frame) { run.before.push_back(frame); });
        // Returning false ends the loop after that frame, so with stopAt at 4 the frames run are 1
        // to 4.
        backend->SetAfterFrame([this](int frame) {
            run.after.push_back(frame);
            return frame < stopAt;
        });
        // Returns false, so this frame function never ends the loop itself.
        hge->System_SetStateFunc(HGE_FRAMEFUNC, [this] {
            run.deltas.push_back(hge->Timer_GetDelta());
            return false;
        });
        hge->System_SetStateFunc(HGE_RENDERFUNC, [this] {
            ++run.renders;
            return false;
        });
    }
    void TearDown() override { StopOffscreenEngine(hge); }
    // Sets the frame rate before Initiate. A failed ASSERT here returns only from Start, so
    // callers still check what the run recorded.
    void Start(int fps) {
        hge->System_SetStateInt(HGE_FPS, fps);
        ASSERT_TRUE(hge->System_Initiate()) << hge->System_GetErrorMessage();
        ASSERT_TRUE(hge->System_Start()) << hge->System_GetErrorMessage();
    }

    HGE* hge = nullptr;
    OffscreenBackend* backend = nullptr;
    LoopRun run;
    // Tests that end the loop another way raise this to 100, so the after-frame hook does not stop
    // it first.
    int stopAt = 4;
};

TEST_F(EngineLoopTest, EveryDeltaIsExactlyOneFramePeriod) {
    struct Case {
        int fps;
        float delta;
    };
    // A rate of 0 gives the 1/60 s period. The time after four frames is compared loosely, because
    // four summed float deltas need not equal delta * 4 exactly.
    for (const Case c : {Case{30, 1.0f / 30}, Case{60, 1.0f / 60}, Case{0, 1.0f / 60}}) {
        SCOPED_TRACE(testing::Message() << "fps " << c.fps);
        run = LoopRun();
        Start(c.fps);
        ASSERT_EQ(run.deltas.size(), 4u);
        for (float delta : run.deltas) {
            EXPECT_EQ(delta, c.delta);
        }
        EXPECT_FLOAT_EQ(hge->Timer_GetTime(), c.delta * 4);
        // Each pass calls Initiate again in Start, so the previous pass is shut down first.
        hge->System_Shutdown();
    }
}

TEST_F(EngineLoopTest, FpsOverrideReplacesTheConfiguredRate) {
    // Set after SetUp, this rate wins over the 60 passed to Start: the first delta is 1/20 = 0.05
    // s.
    backend->SetFps(20);
    Start(60);
    ASSERT_FALSE(run.deltas.empty());
    EXPECT_EQ(run.deltas.front(), 1.0f / 20);
}

TEST_F(EngineLoopTest, HooksAreNumberedFromOneAroundEachFrame) {
    Start(30);
    EXPECT_EQ(run.before, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(run.after, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(run.renders, 4);
    EXPECT_EQ(backend->Frame(), 4);
}

TEST_F(EngineLoopTest, QuitEventEndsTheLoopAfterThatFrame) {
    stopAt = 100;
    // The quit arrives before frame 3, yet frame 3 still runs and reaches the after-frame hook, so
    // three deltas are recorded.
    backend->SetBeforeFrame([](HGE& engine, int frame) {
        if (frame == 3) {
            InputEvent quit;
            quit.kind = InputEvent::Kind::Quit;
            engine.DeliverEvent(quit);
        }
    });
    Start(30);
    EXPECT_EQ(run.deltas.size(), 3u);
    EXPECT_EQ(run.after.back(), 3);
}

TEST_F(EngineLoopTest, PostQuitFromTheFrameFunctionEndsTheLoop) {
    stopAt = 100;
    hge->System_SetStateFunc(HGE_FRAMEFUNC, [this] {
        run.deltas.push_back(hge->Timer_GetDelta());
        // The quit is posted during frame 2, and that frame is still rendered, which gives two
        // renders.
        if (run.deltas.size() == 2) {
            hge->System_PostQuit();
        }
        return false;
    });
    Start(30);
    EXPECT_EQ(run.deltas.size(), 2u);
    EXPECT_EQ(run.renders, 2);
}

TEST_F(EngineLoopTest, FrameFunctionReturningTrueEndsTheLoopBeforeRendering) {
    stopAt = 100;
    hge->System_SetStateFunc(HGE_FRAMEFUNC, [this] {
        run.deltas.push_back(hge->Timer_GetDelta());
        // Returning true on the third frame skips that frame's render: three frame calls but only
        // two renders.
        return run.deltas.size() == 3;
    });
    Start(30);
    EXPECT_EQ(run.deltas.size(), 3u);
    EXPECT_EQ(run.renders, 2);
}

// Start fails twice and leaves a message each time: first without Initiate, then after Initiate
// with the frame function cleared.
TEST_F(EngineLoopTest, StartNeedsInitiateAndAFrameFunction) {
    EXPECT_FALSE(hge->System_Start());
    EXPECT_FALSE(hge->System_GetErrorMessage().empty());
    hge->System_SetStateFunc(HGE_FRAMEFUNC, nullptr);
    ASSERT_TRUE(hge->System_Initiate());
    EXPECT_FALSE(hge->System_Start());
    EXPECT_FALSE(hge->System_GetErrorMessage().empty());
}

}  // namespace
