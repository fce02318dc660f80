// Everything the one engine object holds. Only the engine's own files see
// this; the game sees hge.h.
#pragma once

#include "engine/backend.h"
#include "engine/draw_queue.h"
#include "engine/frame_timer.h"
#include "engine/hge.h"
#include "engine/input_state.h"
#include "engine/pack.h"
#include "engine/random_generator.h"
#include "engine/texture_table.h"

#include <SDL.h>

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

// Decodes a loaded texture's pixels from the bytes kept since its load, or
// else from its source file read again; false with a message on stderr when
// that fails.
bool ReloadTexturePixels(HGE& hge, TextureEntry& entry);

class EngineImpl {
public:
    // States set with System_SetState*.
    bool windowed = true;
    bool hideMouse = false;
    bool useSound = false;
    bool showSplash = false;
    int screenWidth = 800;
    int screenHeight = 600;
    int fps = 0;
    std::string title = "bubblehive";
    std::string icon;
    std::string gameDir;  // empty: the folder of the running executable

    hgeCallback frameFunc, renderFunc, focusLostFunc, focusGainFunc, padLostFunc;
    hgeInputHook inputHook;

    std::unique_ptr<Backend> backend;
    bool initiated = false;
    bool quitPosted = false;
    std::string error;

    InputState input;
    bool inHook = false;       // the input hook is running
    SDL_Rect textInputRect{};  // the last one passed to the backend
    FrameTimer timer;
    RandomGenerator random;
    ClockSeeds clockSeeds;
    TextureTable textures;
    DrawQueue queue;
    // The pixel density textures are drawn at, from the backend each frame,
    // and the time this frame has spent redrawing textures at a new density.
    int density = 1;
    Uint64 densitySwitchTicks = 0;
    // Worker decodes whose texture was freed or changed density: kept until
    // they finish, since a running decode cannot be dropped.
    std::vector<std::future<DecodedPixels>> abandonedDecodes;
    std::shared_future<void> lastPrepared;  // done when the last decode asked for is done
    bool texturesReleased = false;          // a texture let go of its pixels this frame
    // Bumped whenever a texture's pixels may show differently (written, let
    // go, freed, or drawn at another density); lastShownSerial is its value
    // when the last frame was shown.
    std::uint64_t pictureSerial = 0;
    std::uint64_t lastShownSerial = 0;
    std::vector<std::unique_ptr<Pack>> packs;

    SDL_Renderer* Renderer() const { return initiated && backend ? backend->Renderer() : nullptr; }
    // The SDL texture of a handle, decoded, created and uploaded on demand;
    // null for 0, an unknown handle, a broken file, or before there is a renderer.
    SDL_Texture* SdlTexture(HGE& hge, HTEXTURE tex);
    // Makes entry's SDL texture if there is a renderer; false when SDL fails.
    bool CreateSdlTexture(TextureEntry& entry);
    // Makes entry's SDL texture from its file's twin at that density; false
    // (and the entry keeps to its own pixels from then on) when there is no
    // such twin or it does not fit.
    bool CreateDenseTexture(HGE& hge, TextureEntry& entry, int density);
    // Makes entry's SDL texture at a density from pixels decoded for it;
    // false when they do not fit.
    bool MakeTextureFrom(TextureEntry& entry, int density, DecodedPixels decoded);
    // Makes entry's SDL texture at its own size straight from decoded pixels
    // of that size (given back as they are uploaded), unless entry holds its
    // own pixels, which are uploaded instead; false when SDL fails.
    bool UploadDecoded(TextureEntry& entry, DecodedPixels& decoded);
    // The density a texture is drawn at now: the engine's for a loaded
    // texture with a twin, else 1.
    int WantedDensity(const TextureEntry& entry) const;
    // Starts decoding entry's pixels for the current density on a worker thread.
    void StartPreparing(HGE& hge, TextureEntry& entry);
    // Takes the backend's density for the frame about to run; textures the
    // game prepared and has not drawn yet are prepared again for a new one.
    void UpdateDensity(HGE& hge);
    void DropFinishedDecodes();
    // Uploads the bands a prepared texture's worker has decoded into the
    // texture being filled (with wait, all of them, waiting for the worker);
    // once every row is in, that texture becomes the one drawn.
    void FillFromBands(TextureEntry& entry, bool wait);
    // Stops a banded prepare: the worker ends, the part filled goes.
    void StopBands(TextureEntry& entry);
    void UploadPixels(TextureEntry& entry);
    void DestroySdlTextures();
    // Holds a draw until the scene ends (makes it at once outside a scene).
    void Queue(HGE& hge, const QueuedDraw& draw);
    // Makes the held draws, leaving out those painted over by later ones.
    void FlushDraws(HGE& hge);
    // The folder names are resolved against, without a trailing slash.
    std::string GameFolder() const;
};
