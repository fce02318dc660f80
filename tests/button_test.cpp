// The button widget: the inclusive hit rectangle, press-and-release clicks,
// the disarm on a release outside, the button sound on every press, the
// truncated mouse position and the frame shown for each look.
#include "ui/button.h"
#include "counting_stream.h"
#include "offscreen_engine.h"
#include "ui/sound.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>

namespace {

// The fixture shared by the button tests here. LoadButton gives each button one frame per look and
// hands it the fixture's sound table, so a CountSound on that table counts every press.
class ButtonTest : public OffscreenEngineTest {
protected:
    // A 30 x 10 button at (10, 20): its hit rectangle is 10..40 by 20..30,
    // edges included.
    void LoadButton(Button& button, int frames = 3) {
        // HGE's animation takes texture, frame count, speed, texture x and y, then the frame width
        // and height. The 30 x 10 frame size alone sets the hit rectangle: 10 + 30 = 40 on the
        // right and 20 + 10 = 30 at the bottom.
        hgeAnimation looks(0, frames, 1.0f, 0, 0, 30, 10);
        button.Load(looks, frames, &sounds);
        button.Place(10, 20);
    }

    // Every button loaded with LoadButton plays through this table. A slot replaced by CountSound
    // before the presses counts them.
    Sounds sounds;
};

// One mouse sequence, as a screen drives its button frame by frame: every
// step moves the mouse (hover test), "down" and "up" then press or release
// the left button there.
struct MouseCase {
    const char* name;
    // The steps are read in order by FollowsTheMouse. A step without coordinates leaves x and y at
    // 0.
    const char* steps;  // "move X Y", "down X Y", "up X Y", separated by ';'
    int clicks;
    int state;  // the button's state after the last step
    bool pressed;
    // This is also the expected number of rewinds to position 0.
    int sounds;  // presses that played the button sound
};

// Each name becomes a test name once every character that is not alphanumeric turns into '_'.
// Names must therefore stay distinct after that mapping.
const MouseCase kMouseCases[] = {
    {"release inside after a press inside", "down 20 25; up 20 25", 1, ButtonHover, false, 1},
    {"the right-bottom corner is inside", "down 40 30; up 40 30", 1, ButtonHover, false, 1},
    {"the left-top corner is inside", "down 10 20; up 10 20", 1, ButtonHover, false, 1},
    {"one pixel past the right edge misses", "down 41 25; up 41 25", 0, ButtonNormal, false, 0},
    {"one pixel below the bottom misses", "down 20 31; up 20 31", 0, ButtonNormal, false, 0},
    {"dragged out and released outside", "down 20 25; move 60 60; up 60 60", 0, ButtonNormal, false,
     1},
    {"dragged out and back in", "down 20 25; move 60 60; move 39 29; up 39 29", 1, ButtonHover,
     false, 1},
    {"pressed outside, released inside", "down 5 5; move 20 25; up 20 25", 0, ButtonHover, false,
     0},
    {"held: stays pressed outside", "down 20 25; move 60 60; move 0 0", 0, ButtonPressed, true, 1},
    {"hover without a press", "move 25 25", 0, ButtonHover, false, 0},
    {"hover then away", "move 25 25; move 50 25", 0, ButtonNormal, false, 0},
    {"a second click needs a second press", "down 20 25; up 20 25; up 20 25", 1, ButtonHover, false,
     1},
    {"two presses, two sounds", "down 20 25; up 20 25; down 20 25; up 20 25", 2, ButtonHover, false,
     2},
    {"a press outside disarms", "down 20 25; down 60 60; up 20 25", 0, ButtonHover, false, 1},
};

class ButtonMouseTest : public ButtonTest, public testing::WithParamInterface<MouseCase> {};

TEST_P(ButtonMouseTest, FollowsTheMouse) {
    const MouseCase& c = GetParam();
    CountingStream& sound = CountSound(sounds, ButtonSound);
    Button button;
    LoadButton(button);

    int clicks = 0;
    std::stringstream steps(c.steps);
    std::string step;
    // Each piece between semicolons is one frame. The space that splitting leaves in front of it
    // is skipped by >>.
    while (std::getline(steps, step, ';')) {
        std::stringstream words(step);
        std::string action;
        int x = 0, y = 0;
        words >> action >> x >> y;
        // Hover is set before every action, so a down or up starts from the state that the move
        // just left.
        button.UpdateHover(x, y);
        if (action == "down") {
            // A press succeeds exactly when the point lies in the inclusive rectangle. For
            // example, down 41 25 misses because 41 is past 40.
            EXPECT_EQ(button.OnMouseDown(x, y), button.Contains(x, y)) << step;
        } else if (action == "up") {
            // In the cases above, a release counts only after a press inside that was not
            // disarmed. An up without a fresh down adds nothing.
            clicks += button.OnMouseUp(x, y) ? 1 : 0;
        } else {
            // ASSERT ends the case on a misspelt action rather than running it as a plain move.
            ASSERT_EQ(action, "move") << step;
        }
    }
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(button.state, c.state);
    EXPECT_EQ(button.pressed, c.pressed);
    EXPECT_EQ(sound.plays, c.sounds);
    // CountingStream counts a rewind on every setPosition(0).
    EXPECT_EQ(sound.rewinds, c.sounds) << "every press plays the sound from its start";
}

INSTANTIATE_TEST_SUITE_P(Sequences, ButtonMouseTest, testing::ValuesIn(kMouseCases),
                         [](const testing::TestParamInfo<MouseCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != 0; ++p) {
                                 // The cast to unsigned char keeps isalnum defined for bytes above
                                 // 127.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

TEST_F(ButtonTest, TheHitRectangleComesFromTheFrameSize) {
    Button button;
    // The fractions are dropped: 100 + 30.7 gives right 130, and 7 + 10.5 gives bottom 17.
    hgeAnimation looks(0, 3, 1.0f, 0, 0, 30.7f, 10.5f);
    button.Load(looks, 3, nullptr);
    button.Place(100, 7);
    EXPECT_EQ(button.right, 130);
    EXPECT_EQ(button.bottom, 17);
}

TEST_F(ButtonTest, OverlappingButtonsAreBothPressedAndEachPressSounds) {
    CountingStream& sound = CountSound(sounds, ButtonSound);
    Button first, second;
    LoadButton(first);
    LoadButton(second);
    // Loaded at (10, 20), then moved, so this button spans 30..60 by 25..35.
    second.Place(30, 25);  // overlaps the first on 30..40 by 25..30
    EXPECT_TRUE(first.OnMouseDown(35, 28));
    EXPECT_TRUE(second.OnMouseDown(35, 28));
    EXPECT_EQ(sound.plays, 2);
    EXPECT_EQ(sound.rewinds, 2);
    EXPECT_TRUE(first.OnMouseUp(35, 28));
    EXPECT_TRUE(second.OnMouseUp(35, 28));
}

TEST_F(ButtonTest, ADisabledButtonIsAbsent) {
    CountingStream& sound = CountSound(sounds, ButtonSound);
    Button button;
    LoadButton(button);
    // The flag is cleared after loading. The checks below show the button ignores hover, press and
    // release.
    button.enabled = false;
    button.UpdateHover(20, 25);
    EXPECT_FALSE(button.OnMouseDown(20, 25));
    EXPECT_FALSE(button.OnMouseUp(20, 25));
    EXPECT_EQ(button.state, ButtonNormal);
    EXPECT_FALSE(button.pressed);
    EXPECT_EQ(sound.plays, 0);
}

TEST_F(ButtonTest, AnUnloadedButtonSitsAtTheOriginAndStillWorks) {
    // An unloaded button with Place(0, 0) hits only (0, 0); the point (1, 1) already misses.
    Button button;  // all-zero layout: a one-pixel rectangle at (0, 0)
    button.Place(0, 0);
    EXPECT_TRUE(button.OnMouseDown(0, 0));
    EXPECT_TRUE(button.OnMouseUp(0, 0));
    EXPECT_FALSE(button.OnMouseDown(1, 1));
    BeginFrame();
    button.Render();  // draws nothing, and does not crash
}

TEST_F(ButtonTest, TheMouseIsTruncatedTowardZero) {
    struct Case {
        float x, y;
        int px, py;
    };
    // Truncation toward zero sends -0.5 to 0, where floor would give -1. It sends 40.9 to 40,
    // which keeps the point on the right edge.
    for (const Case& c : {Case{40.9f, 30.99f, 40, 30}, Case{41.0f, 30.0f, 41, 30},
                          Case{-0.5f, -0.9f, 0, 0}, Case{12.5f, 0.0f, 12, 0}}) {
        InputEvent move;
        move.kind = InputEvent::Kind::MouseMove;
        move.x = c.x;
        move.y = c.y;
        hge->DeliverEvent(move);
        const MousePoint mouse = ReadMouse(*hge);
        EXPECT_EQ(mouse.x, c.px) << c.x;
        EXPECT_EQ(mouse.y, c.py) << c.y;
    }
}

TEST(ButtonFrameTest, EachNumberOfLooksShowsItsFrames) {
    struct Case {
        int looks;
        int normal, hover, pressed;
    };
    // Each row gives the looks, then the frames for normal, hover and pressed. -1 means no frame,
    // for 0 looks or for more than 4.
    const Case cases[] = {
        {1, 0, 0, 0}, {2, 0, 1, 0}, {3, 0, 1, 2}, {4, 0, 1, 2}, {0, -1, -1, -1}, {5, -1, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ButtonFrame(c.looks, ButtonNormal), c.normal) << c.looks << " looks";
        EXPECT_EQ(ButtonFrame(c.looks, ButtonHover), c.hover) << c.looks << " looks";
        EXPECT_EQ(ButtonFrame(c.looks, ButtonPressed), c.pressed) << c.looks << " looks";
    }
}

TEST_F(ButtonTest, RenderShowsTheLookOfTheStateAndNeverAdvances) {
    Button button;
    LoadButton(button, 3);
    BeginFrame();
    button.state = ButtonPressed;
    button.Render();
    // Render picks the frame from the state alone and does not step the animation, so the frame
    // reads back exactly.
    EXPECT_EQ(button.animation->GetFrame(), 2);
    button.state = ButtonHover;
    button.Render();
    EXPECT_EQ(button.animation->GetFrame(), 1);

    // An image with an unexpected number of looks keeps whatever frame it shows.
    button.num = 7;
    button.animation->SetFrame(2);
    button.state = ButtonNormal;
    button.Render();
    EXPECT_EQ(button.animation->GetFrame(), 2);
}

}  // namespace
