// The game at twice its size: the replay tool's pictures of a 1600×1200
// window are drawn from the textures at twice the pixels, so they are the
// same picture as at 800×600 and clearly sharper than that picture scaled up
// (more high-frequency energy).
#include "replay/replay_script.h"
#include "replay/runner.h"
#include "temp_folder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A picture as grey levels 0..255.
struct Grey {
    int w = 0, h = 0;
    std::vector<float> v;
    float At(int x, int y) const { return v[static_cast<std::size_t>(y) * w + x]; }
};

Grey LoadGrey(const std::string& path) {
    Grey grey;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        ADD_FAILURE() << path << ": " << IMG_GetError();
        return grey;
    }
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    grey.w = rgb->w;
    grey.h = rgb->h;
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch;
        for (int x = 0; x < rgb->w; ++x) {
            grey.v.push_back(0.299f * row[3 * x] + 0.587f * row[3 * x + 1] +
                             0.114f * row[3 * x + 2]);
        }
    }
    SDL_FreeSurface(rgb);
    return grey;
}

// Twice the size with bilinear filtering, as a window scales the picture.
Grey Upscaled(const Grey& in) {
    Grey out;
    out.w = in.w * 2;
    out.h = in.h * 2;
    out.v.resize(static_cast<std::size_t>(out.w) * out.h);
    for (int y = 0; y < out.h; ++y) {
        const float sy = std::clamp((y + 0.5f) / 2 - 0.5f, 0.0f, in.h - 1.0f);
        const int y0 = static_cast<int>(sy);
        const int y1 = std::min(y0 + 1, in.h - 1);
        const float fy = sy - y0;
        for (int x = 0; x < out.w; ++x) {
            const float sx = std::clamp((x + 0.5f) / 2 - 0.5f, 0.0f, in.w - 1.0f);
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, in.w - 1);
            const float fx = sx - x0;
            const float top = in.At(x0, y0) * (1 - fx) + in.At(x1, y0) * fx;
            const float bottom = in.At(x0, y1) * (1 - fx) + in.At(x1, y1) * fx;
            out.v[static_cast<std::size_t>(y) * out.w + x] = top * (1 - fy) + bottom * fy;
        }
    }
    return out;
}

// The high-frequency energy: the mean squared gradient (central differences).
// A soft edge spreads its step over more pixels at a smaller slope, so it
// holds less of it than the same edge drawn sharp.
double Sharpness(const Grey& g) {
    double sum = 0;
    for (int y = 1; y + 1 < g.h; ++y) {
        for (int x = 1; x + 1 < g.w; ++x) {
            const double dx = (g.At(x + 1, y) - g.At(x - 1, y)) / 2;
            const double dy = (g.At(x, y + 1) - g.At(x, y - 1)) / 2;
            sum += dx * dx + dy * dy;
        }
    }
    return sum / (static_cast<double>(g.w - 2) * (g.h - 2));
}

// The mean difference of the large picture averaged over 2×2 blocks from the small one.
double MeanDifferenceHalved(const Grey& large, const Grey& small) {
    double sum = 0;
    for (int y = 0; y < small.h; ++y) {
        for (int x = 0; x < small.w; ++x) {
            const double mean = (large.At(2 * x, 2 * y) + large.At(2 * x + 1, 2 * y) +
                                 large.At(2 * x, 2 * y + 1) + large.At(2 * x + 1, 2 * y + 1)) /
                                4;
            sum += std::abs(mean - small.At(x, y));
        }
    }
    return sum / (static_cast<double>(small.w) * small.h);
}

std::string Shoot(const TempFolder& out, const std::string& name, const std::string& before,
                  std::optional<std::pair<int, int>> window) {
    const std::string path = out / name;
    std::vector<std::string> errors;
    const ReplayScript script =
        ParseReplayScript(before + "at 70 shot \"" + path + "\"\n", "density.replay", errors);
    EXPECT_TRUE(errors.empty());
    ReplayOptions options;
    options.gameDir = BUBBLEHIVE_GAME_DIR;
    options.fps = 30;
    options.window = window;
    EXPECT_EQ(RunReplay(script, options), 0);
    return path;
}

// The start menu (pictures and buttons) and the high-score table (the
// glyphs of its text too).
class DensityPictureTest : public testing::TestWithParam<const char*> {};

TEST_P(DensityPictureTest, TwiceTheSizeIsTheSamePictureWithSharperEdges) {
    TempFolder out;
    const Grey small = LoadGrey(Shoot(out, "1x.png", GetParam(), std::nullopt));
    const Grey large = LoadGrey(Shoot(out, "2x.png", GetParam(), std::pair{1600, 1200}));
    ASSERT_EQ(small.w, 800);
    ASSERT_EQ(large.w, 1600);
    ASSERT_EQ(large.h, 1200);

    // The same picture: halved again it is within a few grey levels of the
    // small one (antialiased edges and glyphs differ a little).
    const double difference = MeanDifferenceHalved(large, small);
    EXPECT_LT(difference, 4.0);

    // 2.0 for the start menu and 2.25 for the high-score table when written.
    const double ratio = Sharpness(large) / Sharpness(Upscaled(small));
    RecordProperty("sharpness_ratio", std::to_string(ratio));
    std::printf(
        "high-frequency energy of the 2x picture / the 1x picture scaled up: %.3f "
        "(mean difference halved: %.2f)\n",
        ratio, difference);
    EXPECT_GT(ratio, 1.5);
}

INSTANTIATE_TEST_SUITE_P(Screens, DensityPictureTest,
                         testing::Values("", "at 62 menu highScores\n"));

}  // namespace
