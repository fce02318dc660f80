// A decoded picture's pixels (0xAARRGGBB, row after row) in memory of their
// own, mapped from the system rather than the allocator, so that rows let go
// leave the process at once: a big picture uploaded band by band is never
// held whole beside the renderer's copy of it.
#pragma once

#include "engine/hge.h"

#include <cstddef>

class DecodedPixels {
public:
    DecodedPixels() = default;
    // Room for width × height pixels, not yet written; empty when the
    // system has no memory for it.
    DecodedPixels(int width, int height);
    ~DecodedPixels();
    DecodedPixels(DecodedPixels&& other) noexcept;
    DecodedPixels& operator=(DecodedPixels&& other) noexcept;
    DecodedPixels(const DecodedPixels&) = delete;
    DecodedPixels& operator=(const DecodedPixels&) = delete;

    bool Empty() const { return pixels_ == nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    DWORD* Row(int y) { return pixels_ + static_cast<std::size_t>(y) * width_; }
    const DWORD* Row(int y) const { return pixels_ + static_cast<std::size_t>(y) * width_; }
    // Gives back the memory of the rows above y (whole pages of it); those
    // rows are not read again.
    void LetGoRowsAbove(int y);

private:
    void Unmap();

    DWORD* pixels_ = nullptr;
    std::size_t bytes_ = 0;
    std::size_t letGo_ = 0;  // bytes from the start already given back
    int width_ = 0;
    int height_ = 0;
};
