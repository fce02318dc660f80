// The part of a picture that lets nothing under it show through, found once
// when the picture is decoded: the whole picture for an opaque one, a large
// opaque rectangle around the centre of a panel with a see-through rim.
#pragma once

#include "engine/hge.h"

#include <vector>

// Pixels [left, right) by [top, bottom); empty when right <= left or bottom <= top.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool Empty() const { return right <= left || bottom <= top; }
    bool operator==(const PixelRect&) const = default;
};

// An opaque rectangle of ARGB pixels (alpha 0xFF throughout): the whole
// picture if every pixel is opaque, else the rectangle grown from the centre
// pixel row by row while it keeps most of its width; empty when the centre
// is see-through. Its cost is at most one look at each pixel.
PixelRect OpaqueArea(const std::vector<DWORD>& pixels, int width, int height);
// The same for rows rowStep pixels apart, as in a decoder's surface.
PixelRect OpaqueArea(const DWORD* pixels, int width, int height, int rowStep);
