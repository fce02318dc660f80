// Keyboard focus over a screen's buttons: the moves of the arrow keys and Tab
// through rows, the first key that only shows the focus, the mouse taking it
// along or hiding it, Enter and Esc taken once, and the focused look.
#include "ui/button_focus.h"
#include "offscreen_engine.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Five 20 x 10 buttons: a and b side by side, c and d below them, e alone
// at the bottom.
class ButtonFocusTest : public OffscreenEngineTest {
protected:
    // The targets' second values put a and b in row 0, c and d in row 1 and e in row 2; these row
    // numbers drive up and down while list order drives Tab.
    void SetUp() override {
        OffscreenEngineTest::SetUp();
        const int places[][2] = {{0, 0}, {30, 0}, {0, 20}, {30, 20}, {15, 40}};
        for (int i = 0; i < 5; ++i) {
            hgeAnimation looks(0, 3, 1.0f, 0, 0, 20, 10);
            buttons[i].Load(looks, 3, nullptr);
            buttons[i].Place(places[i][0], places[i][1]);
        }
        targets = {FocusTarget{&buttons[0], 0},
                   {&buttons[1], 0},
                   {&buttons[2], 1},
                   {&buttons[3], 1},
                   {&buttons[4], 2}};
    }
    // The default mouse point is outside every button, so only keys move the focus; passing false
    // for leftRightFree tells the focus that the target handles left and right itself.
    bool Update(MousePoint mouse = {100, 100}, bool leftRightFree = true) {
        return UpdateFocus(focus, targets, navigation, mouse, leftRightFree);
    }

    std::array<Button, 5> buttons;
    std::array<FocusTarget, 5> targets;
    ButtonFocus focus;
    Navigation navigation;
};

TEST_F(ButtonFocusTest, KeysMoveAlongRowsAndThroughTheList) {
    struct Case {
        const char* name;
        int from;
        // A pointer to the one key a case presses, so each case sets exactly that key and checks
        // that it was cleared.
        bool NavigationKeys::*key;
        int to;
    };
    using K = NavigationKeys;
    const Case cases[] = {
        {"down keeps the column", 1, &K::down, 3},
        {"down to a shorter row takes its last", 3, &K::down, 4},
        {"down from the last row wraps to the first", 4, &K::down, 0},
        {"up from the first row wraps to the last", 0, &K::up, 4},
        {"up from a row of one takes the first column", 4, &K::up, 2},
        {"right along the row", 0, &K::right, 1},
        {"right at the row's end stays", 1, &K::right, 1},
        {"left at the row's start stays", 2, &K::left, 2},
        {"tab goes on in list order across rows", 1, &K::next, 2},
        {"tab from the last wraps to the first", 4, &K::next, 0},
        {"shift+tab from the first wraps to the last", 0, &K::previous, 4},
    };
    // The keys already drive, so every case's key moves the focus instead of only revealing it.
    navigation.byKeys = true;
    for (const Case& c : cases) {
        focus.index = c.from;
        navigation.keys = {};
        navigation.keys.*c.key = true;
        EXPECT_TRUE(Update()) << c.name;
        EXPECT_EQ(focus.index, c.to) << c.name;
        EXPECT_FALSE(navigation.keys.*c.key) << c.name << ": the key is taken";
    }
}

TEST_F(ButtonFocusTest, LeftAndRightStayWithATargetThatHandlesThem) {
    navigation.byKeys = true;
    focus.index = 0;
    navigation.keys.right = true;
    // With left and right left to the target, the key is neither used nor cleared and Update
    // reports no change.
    EXPECT_FALSE(Update({100, 100}, false));
    EXPECT_EQ(focus.index, 0);
    EXPECT_TRUE(navigation.keys.right) << "left for the target";
}

TEST_F(ButtonFocusTest, TheFirstKeyOnlyShowsTheFocusAndLaterScreensShowTheirsAtOnce) {
    // Before any key the focus is hidden at -1; the first key reveals it on target 2 without
    // applying the move and sets byKeys.
    focus.first = 2;
    EXPECT_FALSE(Update());
    EXPECT_EQ(focus.index, -1) << "nothing before a key";
    ShowFocus(focus, targets, navigation, true);
    for (const Button& button : buttons) {
        EXPECT_FALSE(button.focused);
    }

    navigation.keys.down = true;
    EXPECT_TRUE(Update());
    EXPECT_EQ(focus.index, 2) << "shown where it starts, not moved";
    EXPECT_TRUE(navigation.byKeys);
    ShowFocus(focus, targets, navigation, true);
    EXPECT_TRUE(buttons[2].focused);
    EXPECT_FALSE(buttons[0].focused);

    // While byKeys is already set, a new screen's focus appears on target 0 at once, with no key
    // pressed.
    ButtonFocus opened;  // a screen opened while the keys drive
    navigation.keys = {};
    UpdateFocus(opened, targets, navigation, {100, 100});
    EXPECT_EQ(opened.index, 0);

    ShowFocus(focus, targets, navigation, false);
    EXPECT_FALSE(buttons[2].focused) << "a screen that is not live shows no focus";
}

// Enter with no focus shown only reveals it on target 0; a second Enter activates that button, and
// ActivatedButton then gives nothing until Enter comes again.
TEST_F(ButtonFocusTest, EnterFirstShowsTheFocusWithoutClicking) {
    navigation.keys.activate = true;
    Update();
    EXPECT_EQ(focus.index, 0);
    EXPECT_EQ(ActivatedButton(focus, targets, navigation), nullptr);
    navigation.keys.activate = true;
    Update();
    EXPECT_EQ(ActivatedButton(focus, targets, navigation), &buttons[0]);
    EXPECT_EQ(ActivatedButton(focus, targets, navigation), nullptr) << "taken once";
}

TEST_F(ButtonFocusTest, TheMouseTakesTheFocusAlongAndAPressHidesIt) {
    navigation.byKeys = true;
    focus.index = 0;
    // Moving the mouse onto d takes the focus there, but a mouse that rests does not hold it, so
    // down then moves on to e.
    Update({5, 5});
    Update({35, 25});  // moved onto d
    EXPECT_EQ(focus.index, 3);
    navigation.keys.down = true;
    Update({35, 25});  // resting there does not hold the focus
    EXPECT_EQ(focus.index, 4);

    navigation.keys = {};
    // A mouse press hands control back to the mouse, so the focus ring is no longer shown.
    navigation.keys.mousePress = true;
    Update({35, 25});
    EXPECT_FALSE(navigation.byKeys);
    ShowFocus(focus, targets, navigation, true);
    EXPECT_FALSE(buttons[4].focused);
}

TEST_F(ButtonFocusTest, AnOwnTargetIsNotClickedAndEscIsTakenOnce) {
    // A target without a button is not clicked: Enter stays set for the screen to use, while Esc
    // is taken by the first TakeBack only.
    targets[0].button = nullptr;  // say, a text box
    navigation.byKeys = true;
    focus.index = 0;
    navigation.keys.activate = true;
    navigation.keys.back = true;
    EXPECT_EQ(ActivatedButton(focus, targets, navigation), nullptr);
    EXPECT_TRUE(navigation.keys.activate) << "left for the screen";
    EXPECT_TRUE(TakeBack(navigation));
    EXPECT_FALSE(TakeBack(navigation));
}

TEST_F(ButtonFocusTest, PressButtonArmsItAsAPressInsideDoes) {
    // PressButton returns a point inside the button and leaves it pressed, so releasing at that
    // point activates it like a real click.
    const MousePoint at = PressButton(buttons[3]);
    EXPECT_TRUE(buttons[3].Contains(at.x, at.y));
    EXPECT_EQ(buttons[3].state, ButtonPressed);
    EXPECT_TRUE(buttons[3].OnMouseUp(at.x, at.y));
}

// The focus ring: dark, three light, dark lines from kFocusRingGap outside
// the rectangle.
TEST_F(OffscreenEngineTest, TheFocusRingShowsOnAnyBackground) {
    // Both a black and a white background are tried, so the ring must differ from either: a dark
    // line at kFocusRingGap above the top, three light lines beyond it, then dark again.
    for (const DWORD background : {0xFF000000u, 0xFFFFFFFFu}) {
        ASSERT_TRUE(hge->Gfx_BeginScene());
        hge->Gfx_Clear(background);
        RenderFocusRing(10, 8, 20, 14);
        hge->Gfx_EndScene();
        const int x = 15;
        EXPECT_NE(Pixel(x, 8 - kFocusRingGap), background);
        const DWORD light = Pixel(x, 8 - kFocusRingGap - 1);
        EXPECT_EQ(light, Pixel(x, 8 - kFocusRingGap - 3));
        EXPECT_EQ(Pixel(x, 8 - kFocusRingGap - 4), Pixel(x, 8 - kFocusRingGap));
        EXPECT_NE(light, Pixel(x, 8 - kFocusRingGap)) << "light between dark";
        EXPECT_EQ(Pixel(x, 11), background) << "the button itself is not covered";
    }
}

}  // namespace
