// Every texture the engine hands out, by handle. Each keeps a CPU copy of its
// pixels (0xAARRGGBB) so it can be locked and written; the SDL texture is
// made from that copy once a renderer exists. A PNG texture loaded from a
// file keeps only the file's bytes until it is first drawn or locked, so
// pictures shown late cost nothing at start-up; it lets its pixel copy go
// once the SDL texture holds the pixels (the game's pictures would otherwise
// sit in memory twice) and reads the file again when it is locked. Released
// (Texture_Release), it keeps only its name and size until it is needed.
// Sizes are logical pixels. While the picture is shown at twice its size or
// so, a loaded texture whose file has a NAME@2x twin is drawn from that twin
// (twice the pixels each way, sampled into the same logical rectangles); its
// CPU copy and its lock stay at the logical size. A texture prepared ahead
// (Texture_Prepare) is filled in the frames before its first draw, a band
// of rows at a time as a worker decodes them.
#pragma once

#include "engine/band_queue.h"
#include "engine/decoded_pixels.h"
#include "engine/hge.h"
#include "engine/opaque_area.h"

#include <SDL.h>

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

struct TextureEntry {
    bool inUse = false;
    int width = 0, height = 0;
    std::vector<DWORD> pixels;          // empty while a loaded texture's copy is let go
    std::vector<std::uint8_t> encoded;  // the file's bytes, until they are first decoded
    std::string source;                 // the file it was loaded from; empty once written to
    bool broken = false;                // its file failed to decode late: drawn as no texture
    bool opaque = false;                // decoded with no transparent pixel: drawn without blending
    PixelRect opaqueArea;               // opaque texels that hide what is under them
    SDL_Texture* sdl = nullptr;
    int sdlDensity = 1;        // pixels of sdl per logical pixel, each way
    bool noDenseFile = false;  // no usable NAME@2x twin: drawn from its own pixels at any density
    // Texture_Prepare: a decode running on a worker thread for the density
    // given, taken by the first draw; prepared again after a change of
    // density until the texture has been drawn.
    std::future<DecodedPixels> prepared;
    int preparedDensity = 0;
    bool wantPrepared = false;
    // A prepared PNG comes from its worker a band of rows at a time into
    // filling, a renderer texture at preparedDensity that takes sdl's place
    // once every row is in: the whole decoded picture is never held. Declared
    // after prepared, so that the worker is stopped before it is waited for.
    SDL_Texture* filling = nullptr;
    int filledRows = 0;
    bool fillingOpaque = true;  // every row so far without a see-through pixel
    BandQueueHandle bands;
    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;  // the filtering sdl was last given
    bool locked = false;
    bool lockedForWriting = false;
    bool dirty = false;  // pixels changed since the last upload
};

struct TextureTable {
    std::vector<TextureEntry> entries;  // handle h is entries[h - 1]

    TextureEntry* Find(HTEXTURE tex) {
        if (tex == 0 || tex > entries.size() || !entries[tex - 1].inUse) {
            return nullptr;
        }
        return &entries[tex - 1];
    }
    const TextureEntry* Find(HTEXTURE tex) const {
        return const_cast<TextureTable*>(this)->Find(tex);
    }
};
