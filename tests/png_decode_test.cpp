// PNG files decoded by libpng straight into ARGB pixels: every kind of file
// reads as SDL_image reads it, whole or a band of rows at a time, a damaged
// one gives a line naming it and no pixels, and a picture taller than one
// upload band draws whole, every row in its place, once its decoded rows
// have been given back band by band, also when it was prepared ahead and
// let go or freed while its bands were still coming.
#include "engine/png_decode.h"
#include "engine/hge.h"
#include "engine/offscreen/offscreen_backend.h"
#include "temp_folder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A 7×5 picture in a libpng "simplified" format, its channel values spread
// over the whole range so that swapped or scaled channels show.
Bytes WritePng(png_uint_32 format) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 7;
    image.height = 5;
    image.format = format;
    const bool mapped = (format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    const bool linear = (format & PNG_FORMAT_FLAG_LINEAR) != 0;
    const unsigned channels = PNG_IMAGE_PIXEL_CHANNELS(format & ~PNG_FORMAT_FLAG_COLORMAP);
    std::vector<std::uint8_t> colormap;
    std::vector<std::uint16_t> wide;
    std::vector<std::uint8_t> narrow;
    for (unsigned i = 0; i < 7 * 5 * (mapped ? 1 : channels); ++i) {
        const unsigned value = (i * 53 + 17) % 256;
        wide.push_back(static_cast<std::uint16_t>(value * 257));
        narrow.push_back(static_cast<std::uint8_t>(mapped ? i % 12 : value));
    }
    if (mapped) {
        image.colormap_entries = 12;
        for (unsigned i = 0; i < 12 * channels; ++i) {
            colormap.push_back(static_cast<std::uint8_t>((i * 71 + 5) % 256));
        }
    }
    png_alloc_size_t size = 0;
    const void* buffer = linear ? static_cast<const void*>(wide.data()) : narrow.data();
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, buffer, 0,
                                          mapped ? colormap.data() : nullptr));
    Bytes bytes(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, buffer, 0,
                                          mapped ? colormap.data() : nullptr))
        << image.message;
    bytes.resize(size);
    return bytes;
}

// The pixels SDL_image reads, as 0xAARRGGBB.
std::vector<DWORD> SdlImagePixels(const Bytes& bytes) {
    SDL_Surface* loaded =
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    if (loaded == nullptr) {
        return {};
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    std::vector<DWORD> pixels;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const DWORD*>(
            static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        pixels.insert(pixels.end(), row, row + argb->w);
    }
    SDL_FreeSurface(argb);
    return pixels;
}

std::vector<DWORD> PixelsOf(const DecodedPixels& decoded) {
    std::vector<DWORD> pixels;
    for (int y = 0; y < decoded.Height(); ++y) {
        pixels.insert(pixels.end(), decoded.Row(y), decoded.Row(y) + decoded.Width());
    }
    return pixels;
}

const struct {
    const char* name;
    png_uint_32 format;
} kKinds[] = {
    {"RGBA", PNG_FORMAT_RGBA},
    {"RGB", PNG_FORMAT_RGB},
    {"grey and alpha", PNG_FORMAT_GA},
    {"grey", PNG_FORMAT_GRAY},
    {"palette with alpha", PNG_FORMAT_RGBA_COLORMAP},
    {"palette", PNG_FORMAT_RGB_COLORMAP},
    {"16-bit RGBA", PNG_FORMAT_LINEAR_RGB_ALPHA},
    {"16-bit grey", PNG_FORMAT_LINEAR_Y},
};

// The bands a decode in bands hands over, checked to come top to bottom,
// put together.
struct Collected {
    std::vector<DWORD> pixels;
    int bands = 0;
    int width = 0;
};

bool CollectBands(const std::string& name, const Bytes& bytes, std::size_t bandBytes,
                  Collected& out, int stopAfter = -1) {
    return DecodePngInBands(name, bytes, 16384, bandBytes, [&](DecodedPixels&& band, int y) {
        EXPECT_EQ(y * out.width, static_cast<int>(out.pixels.size())) << "a band out of order";
        out.width = band.Width();
        EXPECT_EQ(y * out.width, static_cast<int>(out.pixels.size()));
        const std::vector<DWORD> rows = PixelsOf(band);
        out.pixels.insert(out.pixels.end(), rows.begin(), rows.end());
        return ++out.bands != stopAfter;
    });
}

TEST(PngDecodeTest, EveryKindOfFileReadsAsSdlImageReadsIt) {
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const Bytes bytes = WritePng(kind.format);
        ASSERT_TRUE(IsPng(bytes));
        const DecodedPixels decoded = DecodePng("tex/kind.png", bytes, 16384);
        ASSERT_FALSE(decoded.Empty());
        EXPECT_EQ(decoded.Width(), 7);
        EXPECT_EQ(decoded.Height(), 5);
        EXPECT_EQ(PixelsOf(decoded), SdlImagePixels(bytes));
    }
}

// Two rows a band (a 7-pixel row is 28 bytes), and one band for the whole.
TEST(PngDecodeTest, DecodedInBandsTheRowsAreThoseOfTheWholeDecode) {
    for (const auto& kind : kKinds) {
        for (const std::size_t bandBytes : {std::size_t{56}, std::size_t{1} << 20}) {
            SCOPED_TRACE(std::string(kind.name) + ", " + std::to_string(bandBytes) + " bytes");
            const Bytes bytes = WritePng(kind.format);
            Collected collected;
            ASSERT_TRUE(CollectBands("tex/kind.png", bytes, bandBytes, collected));
            EXPECT_EQ(collected.bands, bandBytes == 56 ? 3 : 1);
            EXPECT_EQ(collected.pixels, PixelsOf(DecodePng("tex/kind.png", bytes, 16384)));
        }
    }
}

TEST(PngDecodeTest, ADecodeInBandsStopsAtAFaultOrWhenNoMoreAreWanted) {
    const Bytes good = WritePng(PNG_FORMAT_RGBA);
    Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() * 3 / 4));
    testing::internal::CaptureStderr();
    Collected cut;
    EXPECT_FALSE(CollectBands("tex/cut.png", truncated, 28, cut));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_LT(cut.bands, 5);
    EXPECT_NE(said.find("tex/cut.png: cannot decode the image"), std::string::npos) << said;

    testing::internal::CaptureStderr();
    Collected stopped;
    EXPECT_FALSE(CollectBands("tex/stopped.png", good, 28, stopped, 2));
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(stopped.bands, 2);
    EXPECT_EQ(said, "") << "a decode no longer wanted is no fault";
}

TEST(PngDecodeTest, ADamagedFileGivesNoPixelsAndALineNamingIt) {
    const Bytes good = WritePng(PNG_FORMAT_RGBA);
    Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    Bytes flipped = good;
    flipped[flipped.size() - 20] ^= 0x55;  // inside the image data: its check fails
    Bytes huge = good;
    huge[16] = 0x00;  // width 0x00004E20: 20000 pixels
    huge[17] = 0x00;
    huge[18] = 0x4E;
    huge[19] = 0x20;
    const struct {
        const char* name;
        const Bytes& bytes;
    } cases[] = {{"truncated", truncated},
                 {"a byte changed", flipped},
                 {"too wide", huge},
                 {"not a PNG", Bytes{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        const DecodedPixels decoded = DecodePng("tex/broken.png", c.bytes, 16384);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(decoded.Empty());
        EXPECT_NE(said.find("tex/broken.png"), std::string::npos) << said;
        EXPECT_NE(said.find("cannot decode the image"), std::string::npos) << said;
    }
}

// 1024 pixels wide is 4 KiB a row: 300 rows are more than one 1 MiB band.
TEST(PngDecodeTest, APictureTallerThanABandDrawsWhole) {
    constexpr int kW = 1024;
    constexpr int kH = 300;
    TempFolder game;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    std::vector<DWORD> expected;
    for (int y = 0; y < kH; ++y) {
        auto* row = reinterpret_cast<DWORD*>(static_cast<std::uint8_t*>(surface->pixels) +
                                             y * surface->pitch);
        for (int x = 0; x < kW; ++x) {
            row[x] = 0xFF000000u | static_cast<DWORD>(y) << 12 | static_cast<DWORD>(x);
            expected.push_back(row[x]);
        }
    }
    game.Write("tex/tall.png", "");
    ASSERT_EQ(IMG_SavePNG(surface, (game / "tex/tall.png").c_str()), 0);
    SDL_FreeSurface(surface);

    HGE* hge = hgeCreate(HGE_VERSION);
    hge->System_SetStateString(HGE_GAMEDIR, game.Path().string());
    hge->System_SetStateInt(HGE_SCREENWIDTH, kW);
    hge->System_SetStateInt(HGE_SCREENHEIGHT, kH);
    auto offscreen = std::make_unique<OffscreenBackend>();
    OffscreenBackend* backend = offscreen.get();
    hge->System_SetBackend(std::move(offscreen));
    ASSERT_TRUE(hge->System_Initiate());
    // Prepared, it comes in 512 KiB bands, at most two waiting: the worker
    // is still at work when the texture is let go or freed.
    enum class Way { Cold, Prepared, PreparedThenReleased, PreparedThenFreed };
    for (const Way way :
         {Way::Cold, Way::Prepared, Way::PreparedThenReleased, Way::PreparedThenFreed}) {
        SCOPED_TRACE(static_cast<int>(way));
        HTEXTURE tex = hge->Texture_Load("tex/tall.png");
        ASSERT_NE(tex, 0u);
        if (way != Way::Cold) {
            hge->Texture_Prepare(tex);
        }
        if (way == Way::PreparedThenReleased) {
            hge->Texture_Release(tex);
        }
        if (way == Way::PreparedThenFreed) {
            hge->Texture_Free(tex);
            tex = hge->Texture_Load("tex/tall.png");
            hge->Texture_Prepare(tex);
        }
        ASSERT_TRUE(hge->Gfx_BeginScene());
        hge->Gfx_Clear(0);
        hgeQuad quad;
        quad.tex = tex;
        quad.blend = BLEND_DEFAULT;
        const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            quad.v[i].x = corners[i][0] * kW;
            quad.v[i].y = corners[i][1] * kH;
            quad.v[i].tx = corners[i][0];
            quad.v[i].ty = corners[i][1];
        }
        hge->Gfx_RenderQuad(&quad);
        hge->Gfx_EndScene();
        SDL_Surface* screen = backend->Surface();
        std::vector<DWORD> drawn;
        for (int y = 0; y < kH; ++y) {
            const auto* row = reinterpret_cast<const DWORD*>(
                static_cast<const std::uint8_t*>(screen->pixels) + y * screen->pitch);
            drawn.insert(drawn.end(), row, row + kW);
        }
        EXPECT_TRUE(drawn == expected);
        const DWORD* locked = hge->Texture_Lock(tex, true);
        ASSERT_NE(locked, nullptr);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), locked));
        hge->Texture_Unlock(tex);
        hge->Texture_Free(tex);
    }
    // A prepare still under way when the engine shuts down ends with it.
    hge->Texture_Prepare(hge->Texture_Load("tex/tall.png"));
    hge->System_Shutdown();
    hge->Release();
}

}  // namespace
