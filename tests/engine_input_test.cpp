// Keys and mouse through DeliverEvent: held state, this frame's edges,
// auto-repeat, focus callbacks and the input hook.
#include "engine/hge.h"
#include "offscreen_engine.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

InputEvent Key(InputEvent::Kind kind, int key, bool repeat = false) {
    InputEvent event;
    event.kind = kind;
    event.key = key;
    event.repeat = repeat;
    return event;
}

InputEvent Simple(InputEvent::Kind kind) {
    InputEvent event;
    event.kind = kind;
    return event;
}

struct KeySample {
    bool held, down, up;
    bool operator==(const KeySample&) const = default;
};

// Runs frames on the offscreen backend; before each one the events listed
// for it are delivered, and the frame function samples the keys.
class EngineInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        const OffscreenEngine started = StartOffscreenEngine({.width = 8, .height = 8});
        hge = started.hge;
        backend = started.backend;
        ASSERT_EQ(started.error, "");
        backend->SetBeforeFrame([this](HGE& engine, int frame) {
            for (const InputEvent& event : script[frame]) {
                engine.DeliverEvent(event);
            }
        });
        backend->SetAfterFrame([this](int frame) { return frame < frames; });
        hge->System_SetStateFunc(HGE_FRAMEFUNC, [this] {
            samples.push_back({hge->Input_GetKeyState(sampledKey), hge->Input_KeyDown(sampledKey),
                               hge->Input_KeyUp(sampledKey)});
            return false;
        });
    }
    void TearDown() override { StopOffscreenEngine(hge); }

    HGE* hge = nullptr;
    OffscreenBackend* backend = nullptr;
    std::map<int, std::vector<InputEvent>> script;
    int frames = 1;
    int sampledKey = HGEK_SPACE;
    std::vector<KeySample> samples;
};

TEST_F(EngineInputTest, EdgesLastOneFrameAndNoPressBetweenFramesIsLost) {
    using K = InputEvent::Kind;
    const InputEvent down = Key(K::KeyDown, HGEK_SPACE);
    const InputEvent up = Key(K::KeyUp, HGEK_SPACE);
    script[2] = {down};
    script[3] = {Key(K::KeyDown, HGEK_SPACE, true)};  // auto-repeat: no new edge
    script[5] = {up};
    script[6] = {down, up};  // a tap between two frames
    script[9] = {down};
    script[10] = {up, down};  // let go and pressed again
    script[11] = {up, down, up};
    script[14] = {down, up, down};  // tapped and pressed again: still held
    script[15] = {up};
    script[16] = {up};  // a release without a press changes nothing
    frames = 16;
    ASSERT_TRUE(hge->System_Start());
    const std::vector<KeySample> expected = {
        {false, false, false},  // 1
        {true, true, false},    // 2 pressed
        {true, false, false},   // 3 repeat
        {true, false, false},   // 4 held
        {false, false, true},   // 5 released
        {true, true, false},    // 6 tapped: held for this frame...
        {false, false, true},   // 7 ...and released in the next
        {false, false, false},  // 8
        {true, true, false},    // 9 pressed
        {true, true, true},     // 10 up and down again
        {true, true, true},     // 11 up, then a tap: held one frame more
        {false, false, true},   // 12
        {false, false, false},  // 13
        {true, true, false},    // 14 the second press keeps it held
        {false, false, true},   // 15 released
        {false, false, false},  // 16
    };
    EXPECT_EQ(samples, expected);
}

TEST_F(EngineInputTest, AClickBetweenTwoFramesIsHeldForOneFrame) {
    using K = InputEvent::Kind;
    InputEvent move = Simple(K::MouseMove);
    move.x = 3;
    move.y = 4;
    script[1] = {move, Key(K::KeyDown, HGEK_LBUTTON), Key(K::KeyUp, HGEK_LBUTTON)};
    sampledKey = HGEK_LBUTTON;
    frames = 3;
    ASSERT_TRUE(hge->System_Start());
    const std::vector<KeySample> expected = {
        {true, true, false}, {false, false, true}, {false, false, false}};
    EXPECT_EQ(samples, expected);
}

TEST_F(EngineInputTest, TheHookSeesKeysAsTheyAreAtEachEvent) {
    // A tapped Backspace stays held for the frame, but a character typed
    // after it must not see it held.
    using K = InputEvent::Kind;
    std::vector<bool> backspaceSeen;
    hge->System_SetInputHook([&](const InputEvent& event) {
        if (event.kind == K::Text) {
            backspaceSeen.push_back(hge->Input_GetKeyState(HGEK_BACKSPACE));
        }
    });
    InputEvent text = Simple(K::Text);
    text.text = "x";
    script[1] = {Key(K::KeyDown, HGEK_BACKSPACE), text, Key(K::KeyUp, HGEK_BACKSPACE), text};
    sampledKey = HGEK_BACKSPACE;
    ASSERT_TRUE(hge->System_Start());
    EXPECT_EQ(backspaceSeen, (std::vector<bool>{true, false}));
    EXPECT_EQ(samples, (std::vector<KeySample>{{true, true, false}}));
}

TEST_F(EngineInputTest, LeftMouseButtonIsKeyOneAndTheMousePositionIsKept) {
    using K = InputEvent::Kind;
    InputEvent move = Simple(K::MouseMove);
    move.x = 12.5f;
    move.y = 7.25f;
    script[1] = {move, Key(K::KeyDown, HGEK_LBUTTON)};
    sampledKey = HGEK_LBUTTON;
    ASSERT_TRUE(hge->System_Start());
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0], (KeySample{true, true, false}));
    float x = 0, y = 0;
    hge->Input_GetMousePos(&x, &y);
    EXPECT_EQ(x, 12.5f);
    EXPECT_EQ(y, 7.25f);
}

TEST_F(EngineInputTest, KeysOutsideTheTableAreIgnored) {
    hge->DeliverEvent(Key(InputEvent::Kind::KeyDown, 300));
    hge->DeliverEvent(Key(InputEvent::Kind::KeyDown, -1));
    EXPECT_FALSE(hge->Input_GetKeyState(300));
    EXPECT_FALSE(hge->Input_KeyDown(-1));
}

TEST_F(EngineInputTest, FocusCallbacksRunAtOnceAndTheHookSeesEveryEvent) {
    std::vector<std::string> calls;
    hge->System_SetStateFunc(HGE_FOCUSLOSTFUNC, [&] {
        calls.push_back("lost");
        return false;
    });
    hge->System_SetStateFunc(HGE_FOCUSGAINFUNC, [&] {
        calls.push_back("gained");
        return false;
    });
    hge->System_SetInputHook([&](const InputEvent& event) {
        // The engine's own state is already updated when the hook runs.
        if (event.kind == InputEvent::Kind::KeyDown) {
            calls.push_back(std::string("key") + (event.repeat ? " repeat" : "") +
                            (hge->Input_GetKeyState(event.key) ? " held" : ""));
        } else if (event.kind == InputEvent::Kind::Text) {
            calls.push_back("text " + event.text);
        } else {
            calls.push_back("hook");
        }
    });
    InputEvent text = Simple(InputEvent::Kind::Text);
    text.text = "\xE4\xBD\xA0";
    hge->DeliverEvent(Simple(InputEvent::Kind::FocusLost));
    hge->DeliverEvent(Simple(InputEvent::Kind::FocusGained));
    hge->DeliverEvent(Key(InputEvent::Kind::KeyDown, HGEK_A));
    hge->DeliverEvent(Key(InputEvent::Kind::KeyDown, HGEK_A, true));
    hge->DeliverEvent(text);
    const std::vector<std::string> expected = {
        "lost", "hook", "gained", "hook", "key held", "key repeat held", "text \xE4\xBD\xA0"};
    EXPECT_EQ(calls, expected);
}

}  // namespace
