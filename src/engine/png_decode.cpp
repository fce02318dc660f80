/*
 * Decodes PNG bytes held in memory into 8-bit four-channel pixels, either whole or a band of rows
 * at a time. PngReader owns the libpng read and info structs, feeds them from a Source cursor over
 * the vector, and reads the header at construction, so every caller first checks Ok(). Each libpng
 * call that can fail runs inside a small free function with its own setjmp. OnError copies the
 * fault text into the reader's message buffer and jumps back, so a fault ends that call with
 * false. Every later step then stops, and Diagnose prints the kept message.
 */
#include "engine/png_decode.h"

#include "engine/diagnostic.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

struct Source {
    const std::uint8_t* bytes;
    std::size_t size;
    std::size_t at;
};

// A short read raises a libpng error, which never returns here, so the copy below never runs past
// the end of the data.
void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    // Written as a subtraction so that at plus count cannot overflow; at never exceeds size,
    // because it only grows by counts that passed this check.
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
    // The error pointer is the reader's message_ buffer. snprintf cuts a long message to 159
    // characters and keeps it terminated.
    std::snprintf(static_cast<char*>(png_get_error_ptr(png)), kMessageSize, "%s", message);
    png_longjmp(png, 1);
}

// Warnings are dropped: only a fault that stops decoding reaches stderr.
void OnWarning(png_structp, png_const_charp) {}

// Reads the header and asks for 8-bit BGRA rows (0xAARRGGBB in memory).
bool ReadHeader(png_structp png, png_infop info, png_uint_32* width, png_uint_32* height) {
    // A png_error raised below, including the row-size check, lands here and the header read
    // yields false.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_info(png, info);
    const png_byte colour = png_get_color_type(png, info);
    const png_byte depth = png_get_bit_depth(png, info);
    // The transforms take any colour type to three 8-bit channels plus alpha. For example, a
    // 10-pixel-wide 1-bit grey image is expanded to 8-bit grey, then to RGB, then gains a filler
    // byte: 40 bytes a row.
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
    // Makes png_read_image run every interlace pass, so an interlaced file still fills whole rows.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    // Every later buffer is laid out as exactly width × 4 bytes a row; any other layout is refused
    // here rather than overrunning a band.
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

// Reads the next count rows of a picture that is not interlaced.
bool ReadSomeRows(png_structp png, png_bytepp rows, png_uint_32 count) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_rows(png, rows, nullptr, count);
    return true;
}

bool ReadEnd(png_structp png) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_end(png, nullptr);
    return true;
}

// A libpng reader over a file's bytes with its header read; the message says
// why not when it failed.
class PngReader {
public:
    PngReader(const std::vector<std::uint8_t>& data, int maxSide)
        : source_{data.data(), data.size(), 0} {
        // Bytes without the signature leave png_ null and ok_ false, with the default message "not
        // a PNG file".
        if (!IsPng(data)) {
            return;
        }
        // message_ is the error pointer, so OnError writes into this object.
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, message_, OnError, OnWarning);
        // A failure of either allocation ends with info_ null and is reported as out of memory.
        info_ = png_ ? png_create_info_struct(png_) : nullptr;
        if (info_ == nullptr) {
            std::snprintf(message_, kMessageSize, "out of memory");
            return;
        }
        // libpng keeps the addresses of source_ and message_, which is why the reader cannot be
        // copied.
        png_set_read_fn(png_, &source_, ReadBytes);
        ok_ = ReadHeader(png_, info_, &width_, &height_);
        // Zero sides and sides over maxSide are refused. With maxSide 4096, a 5000×10 file gives
        // "a 5000x10 picture is too big for a texture".
        if (ok_ && (width_ == 0 || height_ == 0 || width_ > static_cast<png_uint_32>(maxSide) ||
                    height_ > static_cast<png_uint_32>(maxSide))) {
            Fail("a %ux%u picture is too big for a texture");
        }
    }
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    bool Ok() const { return ok_; }
    int Width() const { return static_cast<int>(width_); }
    int Height() const { return static_cast<int>(height_); }
    bool Interlaced() const { return png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE; }
    // Room for the picture's pixels, or for count of its rows.
    DecodedPixels Room(int rows) {
        // An empty DecodedPixels is taken as a failed allocation.
        DecodedPixels pixels(Width(), rows);
        if (pixels.Empty()) {
            Fail("no memory for %ux%u pixels");
        }
        return pixels;
    }
    // Reads all the rows into pixels, or the next pixels.Height() of them.
    bool ReadAll(DecodedPixels& pixels) { return ok_ = ReadRows(png_, RowsOf(pixels).data()); }
    // Storing the result in ok_ lets one fault stop the band loop and be reported by Diagnose.
    bool ReadNext(DecodedPixels& pixels) {
        return ok_ = ReadSomeRows(png_, RowsOf(pixels).data(),
                                  static_cast<png_uint_32>(pixels.Height()));
    }
    // Reads the chunks that follow the image data; a fault there still fails the decode.
    bool End() { return ok_ = ReadEnd(png_); }
    void Diagnose(const std::string& filename) const {
        ::Diagnose(filename, Format("cannot decode the image: %s", message_));
    }

private:
    void Fail(const char* format) {
        // Each format passed here has two %u, filled with the width and the height.
        std::snprintf(message_, kMessageSize, format, width_, height_);
        ok_ = false;
    }
    static std::vector<png_bytep> RowsOf(DecodedPixels& pixels) {
        // The pointer table is a temporary that lives until the end of the full expression, so it
        // lasts through the libpng call that uses it.
        std::vector<png_bytep> rows(static_cast<std::size_t>(pixels.Height()));
        for (int y = 0; y < pixels.Height(); ++y) {
            rows[static_cast<std::size_t>(y)] = reinterpret_cast<png_bytep>(pixels.Row(y));
        }
        return rows;
    }

    char message_[kMessageSize] = "not a PNG file";
    Source source_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    png_uint_32 width_ = 0;
    png_uint_32 height_ = 0;
    bool ok_ = false;
};

}  // namespace

bool IsPng(const std::vector<std::uint8_t>& data) {
    // Fewer than 8 bytes can never be a PNG.
    return data.size() >= 8 && png_sig_cmp(data.data(), 0, 8) == 0;
}

DecodedPixels DecodePng(const std::string& filename, const std::vector<std::uint8_t>& data,
                        int maxSide) {
    PngReader reader(data, maxSide);
    DecodedPixels pixels;
    if (reader.Ok()) {
        pixels = reader.Room(reader.Height());
    }
    // Any failure, from the header, the allocation or the rows, ends in one message and an empty
    // result.
    if (!reader.Ok() || !reader.ReadAll(pixels)) {
        reader.Diagnose(filename);
        return {};
    }
    return pixels;
}

bool DecodePngInBands(const std::string& filename, const std::vector<std::uint8_t>& data,
                      int maxSide, std::size_t bandBytes, const BandSink& sink) {
    PngReader reader(data, maxSide);
    if (reader.Ok() && reader.Interlaced()) {
        // Its rows come out only at the end: handed over whole.
        DecodedPixels pixels = reader.Room(reader.Height());
        if (reader.Ok() && reader.ReadAll(pixels)) {
            sink(std::move(pixels), 0);
            return true;
        }
    }
    // Rows per band come from the byte budget, and there is always at least one. With bandBytes
    // 1048576 and width 256, each row is 1024 bytes, giving 1024 rows. The max with 1 keeps the
    // division safe when the header read failed and the width is 0.
    const int bandRows = std::max(
        1,
        static_cast<int>(bandBytes / (static_cast<std::size_t>(std::max(reader.Width(), 1)) * 4)));
    for (int y = 0; reader.Ok() && y < reader.Height(); y += bandRows) {
        DecodedPixels band = reader.Room(std::min(bandRows, reader.Height() - y));
        if (!reader.Ok() || !reader.ReadNext(band)) {
            break;
        }
        if (!sink(std::move(band), y)) {
            return false;  // no longer wanted: no message
        }
        // After the last band the trailing chunks are read. A fault there returns false even
        // though every band was already handed over.
        if (y + bandRows >= reader.Height()) {
            reader.End();
        }
    }
    if (!reader.Ok()) {
        reader.Diagnose(filename);
        return false;
    }
    return true;
}
