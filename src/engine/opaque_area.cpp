#include "engine/opaque_area.h"

#include <cstddef>

namespace {

bool Opaque(DWORD pixel) {
    return (pixel >> 24) == 0xFF;
}

// The opaque run of row y through column x, kept within [left, right).
void RunThrough(const DWORD* row, int x, int& left, int& right) {
    int l = x;
    while (l > left && Opaque(row[l - 1])) {
        --l;
    }
    int r = x + 1;
    while (r < right && Opaque(row[r])) {
        ++r;
    }
    left = l;
    right = r;
}

}  // namespace

PixelRect OpaqueArea(const std::vector<DWORD>& pixels, int width, int height) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) {
        return {};
    }
    return OpaqueArea(pixels.data(), width, height, width);
}

PixelRect OpaqueArea(const DWORD* pixels, int width, int height, int rowStep) {
    if (pixels == nullptr || width <= 0 || height <= 0 || rowStep < width) {
        return {};
    }
    auto row = [pixels, rowStep](int y) { return pixels + static_cast<std::size_t>(y) * rowStep; };
    // Most pictures with see-through parts have them in their first corner.
    bool all = true;
    for (int y = 0; y < height && all; ++y) {
        const DWORD* line = row(y);
        for (int x = 0; x < width; ++x) {
            if (!Opaque(line[x])) {
                all = false;
                break;
            }
        }
    }
    if (all) {
        return {0, 0, width, height};
    }
    const int cx = width / 2;
    const int cy = height / 2;
    if (!Opaque(row(cy)[cx])) {
        return {};
    }
    PixelRect area{0, cy, width, cy + 1};
    RunThrough(row(cy), cx, area.left, area.right);
    // Rows join while their run keeps nine tenths of the centre row's width;
    // each one may narrow the rectangle to its own run.
    const int minWidth = (area.right - area.left) * 9 / 10;
    auto grow = [&](int y) {
        int left = area.left;
        int right = area.right;
        if (!Opaque(row(y)[cx])) {
            return false;
        }
        RunThrough(row(y), cx, left, right);
        if (right - left < minWidth) {
            return false;
        }
        area.left = left;
        area.right = right;
        return true;
    };
    while (area.top > 0 && grow(area.top - 1)) {
        --area.top;
    }
    while (area.bottom < height && grow(area.bottom)) {
        ++area.bottom;
    }
    // Rows joined first were checked over a range at least as wide as the
    // final one, so the whole rectangle is opaque.
    return area;
}
