#include "engine/png_decode.h"

#include "engine/diagnostic.h"

#include <png.h>

#include <cstdio>
#include <cstring>

namespace {

struct Source {
    const std::uint8_t* bytes;
    std::size_t size;
    std::size_t at;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (count > source->size - source->at) {
        png_error(png, "the file ends early");
    }
    std::memcpy(out, source->bytes + source->at, count);
    source->at += count;
}

// libpng reports a fault by a long jump back to the setjmp of the function
// that called it: those functions hold no C++ object that would need its
// destructor. The message is kept for the one line on stderr.
constexpr std::size_t kMessageSize = 160;

void OnError(png_structp png, png_const_charp message) {
    std::snprintf(static_cast<char*>(png_get_error_ptr(png)), kMessageSize, "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Reads the header and asks for 8-bit BGRA rows (0xAARRGGBB in memory).
bool ReadHeader(png_structp png, png_infop info, png_uint_32* width, png_uint_32* height) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_info(png, info);
    const png_byte colour = png_get_color_type(png, info);
    const png_byte depth = png_get_bit_depth(png, info);
    if (colour == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_tRNS_to_alpha(png);
    }
    if (depth == 16) {
        png_set_strip_16(png);
    }
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);  // alpha for a file without it
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(*width) * 4) {
        png_error(png, "unexpected row size");
    }
    return true;
}

bool ReadRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

bool IsPng(const std::vector<std::uint8_t>& data) {
    return data.size() >= 8 && png_sig_cmp(data.data(), 0, 8) == 0;
}

DecodedPixels DecodePng(const std::string& filename, const std::vector<std::uint8_t>& data,
                        int maxSide) {
    char message[kMessageSize] = "not a PNG file";
    if (!IsPng(data)) {
        Diagnose(filename, Format("cannot decode the image: %s", message));
        return {};
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, message, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        Diagnose(filename, "cannot decode the image: out of memory");
        return {};
    }
    Source source{data.data(), data.size(), 0};
    png_set_read_fn(png, &source, ReadBytes);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    DecodedPixels pixels;
    bool read = ReadHeader(png, info, &width, &height);
    if (read && (width == 0 || height == 0 || width > static_cast<png_uint_32>(maxSide) ||
                 height > static_cast<png_uint_32>(maxSide))) {
        std::snprintf(message, kMessageSize, "a %ux%u picture is too big for a texture", width,
                      height);
        read = false;
    }
    if (read) {
        pixels = DecodedPixels(static_cast<int>(width), static_cast<int>(height));
        if (pixels.Empty()) {
            std::snprintf(message, kMessageSize, "no memory for %ux%u pixels", width, height);
            read = false;
        }
    }
    if (read) {
        std::vector<png_bytep> rows(height);
        for (png_uint_32 y = 0; y < height; ++y) {
            rows[y] = reinterpret_cast<png_bytep>(pixels.Row(static_cast<int>(y)));
        }
        read = ReadRows(png, rows.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) {
        Diagnose(filename, Format("cannot decode the image: %s", message));
        return {};
    }
    return pixels;
}
