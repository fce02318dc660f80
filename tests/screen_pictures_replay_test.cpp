// A menu screen lets its pictures go when another screen replaces it and
// decodes them again on its next draw: shown a second time, at the game's
// own size and in a window at twice the pixels, it is the same picture, pixel
// for pixel, as the first time.
#include "replay/replay_script.h"
#include "replay/runner.h"
#include "temp_folder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Case {
    const char* screen;  // the replay's name for the sub-screen
    std::optional<std::pair<int, int>> window;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.screen << (c.window ? " in a 1600x1200 window" : " at 800x600");
}

// The picture's pixels as RGBA bytes, with its size in front.
std::vector<std::uint8_t> Pixels(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        ADD_FAILURE() << path << ": " << IMG_GetError();
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<std::uint8_t> pixels = {
        static_cast<std::uint8_t>(rgba->w >> 8), static_cast<std::uint8_t>(rgba->w),
        static_cast<std::uint8_t>(rgba->h >> 8), static_cast<std::uint8_t>(rgba->h)};
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        pixels.insert(pixels.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

class ScreenShownAgainTest : public testing::TestWithParam<Case> {};

TEST_P(ScreenShownAgainTest, IsThePictureItWasTheFirstTime) {
    const Case& c = GetParam();
    TempFolder out;
    const std::string first = out / "first.png";
    const std::string again = out / "again.png";
    // Each shot four frames after the screen opened, so that anything timed
    // from its opening (the name box's caret) is alike; the main menu in
    // between lets the screen's pictures go.
    const std::string screen = c.screen;
    const std::string text = "at 62 menu " + screen + "\nat 66 shot \"" + first +
                             "\"\nat 67 menu main\nat 70 menu " + screen + "\nat 74 shot \"" +
                             again + "\"\n";
    std::vector<std::string> errors;
    const ReplayScript script = ParseReplayScript(text, "again.replay", errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    ReplayOptions options;
    options.gameDir = BUBBLEHIVE_GAME_DIR;
    options.fps = 30;
    options.window = c.window;
    ASSERT_EQ(RunReplay(script, options), 0);

    const std::vector<std::uint8_t> before = Pixels(first);
    const std::vector<std::uint8_t> after = Pixels(again);
    ASSERT_EQ(before.size(), after.size());
    ASSERT_GT(before.size(), 4u);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        differing += before[i] != after[i] ? 1 : 0;
    }
    EXPECT_EQ(differing, 0u) << "bytes differing between the two showings of " << screen;
}

INSTANTIATE_TEST_SUITE_P(
    MenuScreens, ScreenShownAgainTest,
    testing::Values(Case{"saveSlots", std::nullopt}, Case{"nameInput", std::nullopt},
                    Case{"highScores", std::nullopt}, Case{"settings", std::nullopt},
                    Case{"saveSlots", std::pair{1600, 1200}},
                    Case{"nameInput", std::pair{1600, 1200}}),
    [](const testing::TestParamInfo<Case>& info) {
        return std::string(info.param.screen) + (info.param.window ? "At2x" : "At1x");
    });

}  // namespace
