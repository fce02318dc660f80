/*
 * Picks the window's first size: the configured size shrunk to fit the usable area less a margin,
 * or grown in half steps while it fits.
 */
#include "engine/window/window_size.h"

#include <algorithm>

WindowSize ChooseWindowSize(int width, int height, int areaWidth, int areaHeight) {
    const WindowSize configured{width, height};
    if (width <= 0 || height <= 0 || areaWidth <= 0 || areaHeight <= 0) {
        return configured;
    }
    const int roomX = areaWidth - kWindowMargin;
    const int roomY = areaHeight - kWindowMargin;
    if (width > roomX || height > roomY) {
        // The tighter of the two ratios keeps the aspect; never below a quarter.
        const double fit =
            std::max(0.25, std::min(static_cast<double>(std::max(roomX, 1)) / width,
                                    static_cast<double>(std::max(roomY, 1)) / height));
        return {static_cast<int>(width * fit), static_cast<int>(height * fit)};
    }
    // Counted in halves: 2 is 1x, 3 is 1.5x, ...
    int halves = 2;
    // Doubled room keeps this in integers: 800x600 in room 1900x1000 stops at 3 halves, 1200x900.
    while (static_cast<long long>(width) * (halves + 1) <= 2LL * roomX &&
           static_cast<long long>(height) * (halves + 1) <= 2LL * roomY) {
        ++halves;
    }
    return {static_cast<int>(static_cast<long long>(width) * halves / 2),
            static_cast<int>(static_cast<long long>(height) * halves / 2)};
}
