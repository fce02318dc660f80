// PNG files decoded by libpng straight into ARGB pixels of their own
// (engine/decoded_pixels.h): any colour type or bit depth is read as 8-bit
// red, green, blue and alpha, opaque where the file has no alpha, with no
// gamma applied. Safe on a worker thread.
#pragma once

#include "engine/decoded_pixels.h"

#include <cstdint>
#include <string>
#include <vector>

// Whether the bytes begin with the PNG signature.
bool IsPng(const std::vector<std::uint8_t>& data);

// The file's pixels; empty with a message on stderr naming the file when it
// is damaged or bigger than maxSide either way.
DecodedPixels DecodePng(const std::string& filename, const std::vector<std::uint8_t>& data,
                        int maxSide);
