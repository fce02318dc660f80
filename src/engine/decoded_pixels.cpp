/*
 * Owns one anonymous private memory mapping big enough for width × height 32-bit pixels. The
 * constructor makes the mapping, LetGoRowsAbove unmaps whole pages from its front, and Unmap
 * (called from the destructor and from move assignment) unmaps the rest, from letGo_ to the end.
 * letGo_ counts the leading bytes already unmapped, so no page is unmapped twice. A move hands the
 * mapping over and leaves the source empty, with a null pixels_ and zero sizes.
 */
#include "engine/decoded_pixels.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

DecodedPixels::DecodedPixels(int width, int height) {
    if (width <= 0 || height <= 0) {
        return;
    }
    // The product is taken in size_t so that big pictures cannot overflow int: 30000 × 30000 × 4
    // is 3.6e9 bytes, past INT_MAX.
    const std::size_t bytes = static_cast<std::size_t>(width) * height * sizeof(DWORD);
    void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // On failure nothing is assigned, so the object stays empty with width and height 0.
    if (mapped == MAP_FAILED) {
        return;
    }
    pixels_ = static_cast<DWORD*>(mapped);
    bytes_ = bytes;
    width_ = width;
    height_ = height;
}

DecodedPixels::~DecodedPixels() {
    Unmap();
}

DecodedPixels::DecodedPixels(DecodedPixels&& other) noexcept
    : pixels_(std::exchange(other.pixels_, nullptr)),
      bytes_(std::exchange(other.bytes_, 0)),
      letGo_(std::exchange(other.letGo_, 0)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

DecodedPixels& DecodedPixels::operator=(DecodedPixels&& other) noexcept {
    if (this != &other) {
        Unmap();
        pixels_ = std::exchange(other.pixels_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
        letGo_ = std::exchange(other.letGo_, 0);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
    }
    return *this;
}

void DecodedPixels::LetGoRowsAbove(int y) {
    if (pixels_ == nullptr || y <= 0) {
        return;
    }
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t rows = static_cast<std::size_t>(std::min(y, height_));
    // Rounds down to a page boundary, so only pages lying wholly above row y are unmapped. With
    // 4096-byte pages, width 1000 and y = 5, rows take 20000 bytes, so end = 16384 and the page
    // holding the end of row 4 stays mapped.
    const std::size_t end = rows * width_ * sizeof(DWORD) / page * page;
    // Memory is only ever unmapped further along; a y no greater than before does nothing.
    if (end > letGo_) {
        munmap(reinterpret_cast<char*>(pixels_) + letGo_, end - letGo_);
        letGo_ = end;
    }
}

void DecodedPixels::Unmap() {
    // When every page was already let go there is nothing left to unmap.
    if (pixels_ != nullptr && letGo_ < bytes_) {
        munmap(reinterpret_cast<char*>(pixels_) + letGo_, bytes_ - letGo_);
    }
    pixels_ = nullptr;
    bytes_ = 0;
    letGo_ = 0;
}
