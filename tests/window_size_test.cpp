// The size the window opens at for the screen's usable area.
#include "engine/window/window_size.h"

#include <gtest/gtest.h>

namespace {

struct SizeCase {
    int areaWidth, areaHeight;
    int width, height;  // expected
};

TEST(WindowSizeTest, TheLargestHalfStepThatFitsWithAMargin) {
    const SizeCase cases[] = {
        {1024, 768, 800, 600},     // a small screen: 1x
        {1280, 1024, 1200, 900},   // 1.5x
        {1920, 1040, 1200, 900},   // 2x would be taller than the area
        {2560, 1400, 1600, 1200},  // 2x
        {3840, 2100, 2400, 1800},  // 3x
        {864, 664, 800, 600},      // exactly 1x with the margin
        {863, 664, 799, 599},      // 1x does not fit: the largest size of its aspect that does
        {0, 0, 800, 600},          // the area is unknown
    };
    for (const SizeCase& c : cases) {
        const WindowSize size = ChooseWindowSize(800, 600, c.areaWidth, c.areaHeight);
        EXPECT_EQ(size.width, c.width) << c.areaWidth << "x" << c.areaHeight;
        EXPECT_EQ(size.height, c.height) << c.areaWidth << "x" << c.areaHeight;
    }
}

TEST(WindowSizeTest, ATinyAreaNeverShrinksTheWindowBelowAQuarter) {
    const WindowSize size = ChooseWindowSize(800, 600, 100, 100);
    EXPECT_EQ(size.width, 200);
    EXPECT_EQ(size.height, 150);
}

}  // namespace
