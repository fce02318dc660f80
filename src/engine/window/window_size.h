// The size the window opens at: the configured picture scaled by the
// largest whole or half step that fits the screen's usable area.
#pragma once

struct WindowSize {
    int width = 0;
    int height = 0;
};

// Room left free around the window in each direction, in pixels, for its
// frame and title bar.
inline constexpr int kWindowMargin = 64;

// The largest of 1x, 1.5x, 2x, ... of width x height that fits in the area
// less the margin. When even 1x does not fit, the largest size of the same
// aspect that does (never under a quarter of the configured size); an
// unknown area (zero or less) gives 1x.
WindowSize ChooseWindowSize(int width, int height, int areaWidth, int areaHeight);
