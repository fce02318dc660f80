// PNG files decoded by libpng straight into ARGB pixels of their own
// (engine/decoded_pixels.h): any colour type or bit depth is read as 8-bit
// red, green, blue and alpha, opaque where the file has no alpha, with no
// gamma applied. Safe on a worker thread.
#pragma once

#include "engine/decoded_pixels.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Whether the bytes begin with the PNG signature.
bool IsPng(const std::vector<std::uint8_t>& data);

// The file's pixels; empty with a message on stderr naming the file when it
// is damaged or bigger than maxSide either way.
DecodedPixels DecodePng(const std::string& filename, const std::vector<std::uint8_t>& data,
                        int maxSide);

// Takes a band of decoded rows starting at row y; false when no more are
// wanted.
using BandSink = std::function<bool(DecodedPixels&& band, int y)>;

// Decodes the file a band of rows (about bandBytes) at a time, top to
// bottom, handing each band to sink as soon as it is decoded, so that the
// whole picture is never in memory at once (an interlaced file comes as one
// band). False, with a message on stderr naming the file, when it is
// damaged or too big (after the bands before the fault), or when the sink
// stopped it (no message).
bool DecodePngInBands(const std::string& filename, const std::vector<std::uint8_t>& data,
                      int maxSide, std::size_t bandBytes, const BandSink& sink);
