// Textures: a CPU copy of every texture's pixels, mirrored into an SDL
// texture that the renderer draws from. A PNG file is decoded when it is
// first drawn or locked, a loaded texture is uploaded straight from the
// decoded pixels, a band of rows at a time, and its copy goes once the SDL
// texture has it. At a pixel density of 2 a loaded texture is drawn from its
// file's NAME@2x twin where there is one.
#include "engine/diagnostic.h"
#include "engine/engine_impl.h"
#include "engine/png_decode.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <utility>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Anything bigger is a mistake, not a texture.
constexpr int kMaxTextureSide = 16384;

bool SizeFits(long long width, long long height) {
    return width > 0 && height > 0 && width <= kMaxTextureSide && height <= kMaxTextureSide;
}

bool ReadTextureFile(HGE& hge, const std::string& filename, std::vector<std::uint8_t>& data) {
    if (!hge.Resource_Load(filename, data)) {
        Diagnose(filename, "cannot read the texture file");
        return false;
    }
    return true;
}

// The width and height in a PNG file's header (the IHDR chunk, always
// first), without decoding anything; false for anything else.
bool PngSize(const std::vector<std::uint8_t>& data, int& width, int& height) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data.size() < 24 || std::memcmp(data.data(), kSignature, 8) != 0 ||
        std::memcmp(data.data() + 12, "IHDR", 4) != 0) {
        return false;
    }
    auto bigEndian = [&data](std::size_t at) {
        return static_cast<std::uint32_t>(data[at]) << 24 |
               static_cast<std::uint32_t>(data[at + 1]) << 16 |
               static_cast<std::uint32_t>(data[at + 2]) << 8 | data[at + 3];
    };
    const std::uint32_t w = bigEndian(16);
    const std::uint32_t h = bigEndian(20);
    if (bigEndian(8) != 13 || !SizeFits(w, h)) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Decodes an image file other than a PNG into a 32-bit surface, in ARGB8888
// or ABGR8888, anything else converted to ARGB8888; null with a message on
// stderr naming the file. Safe on a worker thread.
SurfacePtr DecodeSurface(const std::string& filename, const std::vector<std::uint8_t>& data) {
    SDL_Surface* loaded =
        IMG_Load_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1);
    if (loaded == nullptr) {
        Diagnose(filename, Format("cannot decode the image: %s", IMG_GetError()));
        return SurfacePtr(nullptr, SDL_FreeSurface);
    }
    if (loaded->format->format != SDL_PIXELFORMAT_ARGB8888 &&
        loaded->format->format != SDL_PIXELFORMAT_ABGR8888) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (argb == nullptr) {
            Diagnose(filename, Format("cannot convert the image: %s", SDL_GetError()));
            return SurfacePtr(nullptr, SDL_FreeSurface);
        }
        loaded = argb;
    }
    if (!SizeFits(loaded->w, loaded->h)) {
        Diagnose(filename, Format("cannot create a %dx%d texture", loaded->w, loaded->h));
        SDL_FreeSurface(loaded);
        return SurfacePtr(nullptr, SDL_FreeSurface);
    }
    return SurfacePtr(loaded, SDL_FreeSurface);
}

// Copies the surface's pixels as 0xAARRGGBB, row after row, to out.
void CopyArgb(SDL_Surface& surface, DWORD* out) {
    const bool swap = surface.format->format == SDL_PIXELFORMAT_ABGR8888;
    SDL_LockSurface(&surface);
    for (int y = 0; y < surface.h; ++y, out += surface.w) {
        const auto* row = reinterpret_cast<const DWORD*>(
            static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch);
        if (!swap) {
            std::memcpy(out, row, static_cast<std::size_t>(surface.w) * 4);
            continue;
        }
        for (int x = 0; x < surface.w; ++x) {
            const DWORD p = row[x];  // red and blue change places
            out[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
        }
    }
    SDL_UnlockSurface(&surface);
}

// Decodes an image file's bytes into ARGB pixels of their own: a PNG by
// libpng row by row, anything else by SDL_image and copied; empty with a
// message on stderr naming the file. Safe on a worker thread.
DecodedPixels DecodeFile(const std::string& filename, const std::vector<std::uint8_t>& data) {
    if (IsPng(data)) {
        return DecodePng(filename, data, kMaxTextureSide);
    }
    const SurfacePtr surface = DecodeSurface(filename, data);
    if (!surface) {
        return {};
    }
    DecodedPixels pixels(surface->w, surface->h);
    if (pixels.Empty()) {
        Diagnose(filename, Format("no memory for %dx%d pixels", surface->w, surface->h));
        return {};
    }
    CopyArgb(*surface, pixels.Row(0));
    return pixels;
}

// The decoded pixels as a CPU copy.
std::vector<DWORD> CopyOf(const DecodedPixels& decoded) {
    const DWORD* first = decoded.Row(0);
    return std::vector<DWORD>(first,
                              first + static_cast<std::size_t>(decoded.Width()) * decoded.Height());
}

constexpr std::size_t kBandBytes = std::size_t{1} << 20;
// A prepared texture's bands: half a megabyte, at most BandQueue::kQueuedBands
// of them decoded and waiting for the next frame.
constexpr std::size_t kPreparedBandBytes = std::size_t{1} << 19;

// Uploads decoded pixels into a texture of their size a band of rows at a
// time, each band's memory given back once the renderer holds it: the
// decoded picture and the renderer's copy are never both whole in memory.
void UploadInBands(SDL_Texture* sdl, DecodedPixels& decoded) {
    const int width = decoded.Width();
    const int bandRows =
        std::max(1, static_cast<int>(kBandBytes / (static_cast<std::size_t>(width) * 4)));
    for (int y = 0; y < decoded.Height(); y += bandRows) {
        const SDL_Rect band{0, y, width, std::min(bandRows, decoded.Height() - y)};
        SDL_UpdateTexture(sdl, &band, decoded.Row(y), width * 4);
        decoded.LetGoRowsAbove(y + band.h);
    }
}

// Whether every pixel of the rows is opaque.
bool AllOpaque(const DecodedPixels& rows) {
    const DWORD* pixel = rows.Row(0);
    const DWORD* end = pixel + static_cast<std::size_t>(rows.Width()) * rows.Height();
    return std::all_of(pixel, end, [](DWORD p) { return (p >> 24) == 0xFF; });
}

// What a decoded texture hides of what is under it.
void FindOpaqueArea(TextureEntry& entry) {
    entry.opaqueArea = OpaqueArea(entry.pixels, entry.width, entry.height);
    entry.opaque = entry.opaqueArea == PixelRect{0, 0, entry.width, entry.height};
}

// The name of a texture file's twin drawn at a density: "tex/start.png"
// gives "tex/start@2x.png".
std::string DenseName(const std::string& source, int density) {
    const std::string suffix = "@" + std::to_string(density) + "x";
    const std::size_t dot = source.rfind('.');
    const std::size_t slash = source.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return source + suffix;
    }
    return source.substr(0, dot) + suffix + source.substr(dot);
}

// The time a frame may spend redrawing textures at a new density: the rest
// keep their old pixels, which cover the same logical rectangles, until a
// later frame.
constexpr double kDensitySwitchSecondsPerFrame = 0.008;

// A loaded texture whose file turned out broken when it was first needed:
// from now on it is what a failed load gives, a texture of no size.
void MarkBroken(TextureEntry& entry) {
    entry.broken = true;
    entry.width = 0;
    entry.height = 0;
    std::vector<DWORD>().swap(entry.pixels);
    std::vector<std::uint8_t>().swap(entry.encoded);
}

}  // namespace

namespace {

// Decodes a loaded texture's file: the bytes kept since its load once, later
// the file read again. Empty with a message on stderr naming the file.
DecodedPixels DecodeOwnFile(HGE& hge, TextureEntry& entry) {
    if (entry.source.empty() || entry.broken) {
        return {};
    }
    std::vector<std::uint8_t> data;
    data.swap(entry.encoded);
    if (data.empty() && !ReadTextureFile(hge, entry.source, data)) {
        return {};
    }
    DecodedPixels decoded = DecodeFile(entry.source, data);
    if (!decoded.Empty() && (decoded.Width() != entry.width || decoded.Height() != entry.height)) {
        Diagnose(entry.source, "the texture file changed size since it was loaded");
        return {};
    }
    return decoded;
}

}  // namespace

bool ReloadTexturePixels(HGE& hge, TextureEntry& entry) {
    const DecodedPixels decoded = DecodeOwnFile(hge, entry);
    if (decoded.Empty()) {
        return false;
    }
    entry.pixels = CopyOf(decoded);
    FindOpaqueArea(entry);
    return true;
}

bool EngineImpl::UploadDecoded(TextureEntry& entry, DecodedPixels& decoded) {
    if (!entry.pixels.empty()) {
        return CreateSdlTexture(entry) && entry.sdl != nullptr;  // its own copy comes first
    }
    // The decoded pixels are the one copy: no pixel vector beside them.
    entry.opaqueArea =
        OpaqueArea(decoded.Row(0), decoded.Width(), decoded.Height(), decoded.Width());
    entry.opaque = entry.opaqueArea == PixelRect{0, 0, entry.width, entry.height};
    const bool made = CreateSdlTexture(entry) && entry.sdl != nullptr;
    if (made) {
        UploadInBands(entry.sdl, decoded);
        entry.dirty = false;
    }
    return made;
}

bool EngineImpl::CreateSdlTexture(TextureEntry& entry) {
    SDL_Renderer* renderer = Renderer();
    if (renderer == nullptr || entry.sdl != nullptr) {
        return true;
    }
    entry.sdl = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  entry.width, entry.height);
    if (entry.sdl == nullptr) {
        return false;
    }
    entry.sdlDensity = 1;
    SDL_SetTextureBlendMode(entry.sdl, SDL_BLENDMODE_BLEND);
    SDL_GetTextureScaleMode(entry.sdl, &entry.scaleMode);
    entry.dirty = true;
    UploadPixels(entry);
    return true;
}

bool EngineImpl::CreateDenseTexture(HGE& hge, TextureEntry& entry, int density) {
    const std::string name = DenseName(entry.source, density);
    std::vector<std::uint8_t> data;
    if (!hge.Resource_Load(name, data)) {
        entry.noDenseFile = true;  // a texture drawn only at its own size
        return false;
    }
    return MakeTextureFrom(entry, density, DecodeFile(name, data));
}

// Takes the decode by value so that its pixels are freed as soon as the
// texture is made.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool EngineImpl::MakeTextureFrom(TextureEntry& entry, int density, DecodedPixels decoded) {
    if (decoded.Empty()) {
        if (density > 1) {
            entry.noDenseFile = true;
        }
        return false;
    }
    if (decoded.Width() != entry.width * density || decoded.Height() != entry.height * density) {
        Diagnose(entry.source, Format("the %s file is %dx%d, not %d times its %dx%d; drawing that",
                                      DenseName(entry.source, density).c_str(), decoded.Width(),
                                      decoded.Height(), density, entry.width, entry.height));
        if (density > 1) {
            entry.noDenseFile = true;
        }
        return false;
    }
    if (density == 1) {
        return UploadDecoded(entry, decoded);
    }
    SDL_Texture* sdl =
        SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                          decoded.Width(), decoded.Height());
    if (sdl == nullptr) {
        return false;
    }
    UploadInBands(sdl, decoded);
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    entry.sdl = sdl;
    entry.sdlDensity = density;
    SDL_GetTextureScaleMode(sdl, &entry.scaleMode);
    // The bytes of its own file wait for a draw at its own size, which may
    // never come: the file is read again then.
    std::vector<std::uint8_t>().swap(entry.encoded);
    return true;
}

int EngineImpl::WantedDensity(const TextureEntry& entry) const {
    return density > 1 && !entry.source.empty() && !entry.noDenseFile ? density : 1;
}

void EngineImpl::StartPreparing(HGE& hge, TextureEntry& entry) {
    const int wanted = WantedDensity(entry);
    std::vector<std::uint8_t> data;
    std::string name = entry.source;
    if (wanted > 1) {
        name = DenseName(entry.source, wanted);
        if (!hge.Resource_Load(name, data)) {
            entry.noDenseFile = true;
            StartPreparing(hge, entry);
            return;
        }
    } else if (!entry.encoded.empty()) {
        data.swap(entry.encoded);
    } else if (!ReadTextureFile(hge, entry.source, data)) {
        return;  // its first draw says so again, and draws it as no texture
    }
    // A PNG of the expected size goes straight, a band at a time, into the
    // renderer's texture in the frames before its first draw.
    int fileWidth = 0;
    int fileHeight = 0;
    if (Renderer() != nullptr && PngSize(data, fileWidth, fileHeight) &&
        fileWidth == entry.width * wanted && fileHeight == entry.height * wanted) {
        auto queue = std::make_shared<BandQueue>();
        entry.bands = BandQueueHandle(queue);
        entry.filledRows = 0;
        entry.fillingOpaque = true;
        entry.preparedDensity = wanted;
        // Its decode holds a few bands at most, so it need not wait for others.
        entry.prepared = std::async(std::launch::async, [name, bytes = std::move(data), queue] {
            const bool ok = DecodePngInBands(
                name, bytes, kMaxTextureSide, kPreparedBandBytes,
                [&queue](DecodedPixels&& band, int y) { return queue->Put(std::move(band), y); });
            queue->Finish(ok);
            return DecodedPixels();
        });
        return;
    }
    // The decoder's libraries are started here, on the engine's thread.
    IMG_Init(IMG_INIT_PNG);
    // One decode at a time, in the order asked for: each waits for the one
    // before, so that no more than one big picture is being decoded at once.
    auto done = std::make_shared<std::promise<void>>();
    std::shared_future<void> before = std::exchange(lastPrepared, done->get_future().share());
    entry.preparedDensity = wanted;
    entry.prepared = std::async(std::launch::async, [name, bytes = std::move(data), before, done] {
        if (before.valid()) {
            before.wait();
        }
        DecodedPixels decoded = DecodeFile(name, bytes);
        done->set_value();
        return decoded;
    });
}

void EngineImpl::UpdateDensity(HGE& hge) {
    const int now = backend ? backend->PixelDensity() : 1;
    densitySwitchTicks = 0;
    DropFinishedDecodes();
    if (now == density) {
        for (TextureEntry& entry : textures.entries) {
            if (entry.bands) {
                FillFromBands(entry, false);
            }
        }
        return;
    }
    density = now;
    ++pictureSerial;
    for (TextureEntry& entry : textures.entries) {
        if (!entry.wantPrepared || entry.broken || entry.source.empty()) {
            continue;
        }
        StopBands(entry);
        if (entry.prepared.valid()) {
            // For the old density: left to finish on its own.
            abandonedDecodes.push_back(std::move(entry.prepared));
        }
        if (entry.sdl == nullptr || entry.sdlDensity != WantedDensity(entry)) {
            StartPreparing(hge, entry);
        }
    }
}

void EngineImpl::DropFinishedDecodes() {
    std::erase_if(abandonedDecodes, [](const std::future<DecodedPixels>& decode) {
        return decode.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

void EngineImpl::FillFromBands(TextureEntry& entry, bool wait) {
    DecodedPixels band;
    int y = 0;
    while (entry.bands->Take(band, y, wait)) {
        if (entry.filling == nullptr) {
            // Made with the first band, in a frame of its own rather than
            // the one that asked for it, which may be opening a screen.
            entry.filling = SDL_CreateTexture(
                Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                entry.width * entry.preparedDensity, entry.height * entry.preparedDensity);
            if (entry.filling == nullptr) {
                StopBands(entry);  // drawn as a cold decode would
                return;
            }
        }
        const SDL_Rect rows{0, y, band.Width(), band.Height()};
        SDL_UpdateTexture(entry.filling, &rows, band.Row(0), band.Width() * 4);
        if (entry.preparedDensity == 1) {
            entry.fillingOpaque = entry.fillingOpaque && AllOpaque(band);
        }
        entry.filledRows += band.Height();
        band = DecodedPixels();  // given back before the next is taken
    }
    bool ok = false;
    if (!entry.bands->Ended(ok)) {
        return;  // more to come
    }
    const int filledDensity = entry.preparedDensity;
    const bool whole =
        ok && entry.filling != nullptr && entry.filledRows == entry.height * filledDensity;
    const bool opaque = entry.fillingOpaque;
    SDL_Texture* filled = std::exchange(entry.filling, nullptr);
    StopBands(entry);
    if (!whole) {
        // Said on stderr by the decoder: drawn as a cold decode would.
        if (filled != nullptr) {
            SDL_DestroyTexture(filled);
        }
        if (filledDensity > 1) {
            entry.noDenseFile = true;
        }
        return;
    }
    if (entry.sdl != nullptr) {
        SDL_DestroyTexture(entry.sdl);  // drawn at the old density so far
        ++pictureSerial;
    }
    entry.sdl = filled;
    entry.sdlDensity = filledDensity;
    entry.dirty = false;
    SDL_SetTextureBlendMode(filled, SDL_BLENDMODE_BLEND);
    SDL_GetTextureScaleMode(filled, &entry.scaleMode);
    if (filledDensity == 1) {
        // Only a wholly opaque picture is known to hide what is under it.
        entry.opaque = opaque;
        entry.opaqueArea = opaque ? PixelRect{0, 0, entry.width, entry.height} : PixelRect{};
    } else {
        std::vector<std::uint8_t>().swap(entry.encoded);  // as MakeTextureFrom
    }
}

void EngineImpl::StopBands(TextureEntry& entry) {
    if (!entry.bands && entry.filling == nullptr) {
        return;  // not filled from bands
    }
    entry.bands.Reset();
    if (entry.filling != nullptr) {
        SDL_DestroyTexture(entry.filling);
        entry.filling = nullptr;
    }
    if (entry.prepared.valid()) {
        abandonedDecodes.push_back(std::move(entry.prepared));  // ends at its next band
    }
    entry.filledRows = 0;
}

void EngineImpl::UploadPixels(TextureEntry& entry) {
    if (entry.sdl == nullptr || !entry.dirty || entry.sdlDensity != 1) {
        return;
    }
    if (entry.pixels.size() != static_cast<std::size_t>(entry.width) * entry.height) {
        return;  // a loaded texture whose copy is gone: the SDL texture has it
    }
    SDL_UpdateTexture(entry.sdl, nullptr, entry.pixels.data(), entry.width * 4);
    entry.dirty = false;
    if (!entry.source.empty() && !entry.locked) {
        std::vector<DWORD>().swap(entry.pixels);
    }
}

SDL_Texture* EngineImpl::SdlTexture(HGE& hge, HTEXTURE tex) {
    TextureEntry* entry = textures.Find(tex);
    if (entry == nullptr || entry->broken || Renderer() == nullptr) {
        return nullptr;
    }
    // A loaded texture is drawn from its file's twin at the window's density
    // where there is one; after a change of density it is redrawn within
    // the frame's share of time, and keeps its old pixels until then.
    const int wanted = WantedDensity(*entry);
    const Uint64 start = SDL_GetPerformanceCounter();
    if (entry->bands && entry->preparedDensity != wanted) {
        StopBands(*entry);
    }
    if (entry->bands) {
        // Filled ahead a band at a time; a first draw waits for the rest.
        FillFromBands(*entry, entry->sdl == nullptr);
    }
    if (entry->sdl != nullptr && entry->sdlDensity != wanted && !entry->bands) {
        // A texture prepared for the new density switches once its decode is
        // done; the others share the frame's time.
        const bool switchNow =
            entry->prepared.valid() && entry->preparedDensity == wanted
                ? entry->prepared.wait_for(std::chrono::seconds(0)) == std::future_status::ready
                : static_cast<double>(densitySwitchTicks) <
                      kDensitySwitchSecondsPerFrame *
                          static_cast<double>(SDL_GetPerformanceFrequency());
        if (switchNow) {
            SDL_DestroyTexture(entry->sdl);
            entry->sdl = nullptr;
        }
    }
    if (entry->sdl == nullptr && entry->prepared.valid()) {
        // Decoded ahead on a worker thread; waits if that is not done yet.
        const int preparedDensity = entry->preparedDensity;
        DecodedPixels decoded = entry->prepared.get();
        if (preparedDensity == wanted) {
            MakeTextureFrom(*entry, wanted, std::move(decoded));
        }
    }
    if (entry->sdl == nullptr && wanted > 1 && CreateDenseTexture(hge, *entry, wanted)) {
        densitySwitchTicks += SDL_GetPerformanceCounter() - start;
    }
    if (entry->sdl == nullptr) {
        // A loaded texture is decoded when it is first drawn; a file that
        // fails now says so once and draws as no texture from then on.
        DecodedPixels decoded;
        if (entry->pixels.empty() && (decoded = DecodeOwnFile(hge, *entry)).Empty()) {
            MarkBroken(*entry);
            return nullptr;
        }
        const bool made = !decoded.Empty() ? UploadDecoded(*entry, decoded)
                                           : CreateSdlTexture(*entry) && entry->sdl != nullptr;
        if (!made) {
            Diagnose(entry->source, Format("cannot create a %dx%d texture: %s", entry->width,
                                           entry->height, SDL_GetError()));
            MarkBroken(*entry);
            return nullptr;
        }
        densitySwitchTicks += SDL_GetPerformanceCounter() - start;
    }
    UploadPixels(*entry);
    const std::optional<SDL_ScaleMode> scaleMode = backend->TextureScaleMode();
    if (scaleMode && *scaleMode != entry->scaleMode &&
        SDL_SetTextureScaleMode(entry->sdl, *scaleMode) == 0) {
        entry->scaleMode = *scaleMode;
    }
    return entry->sdl;
}

void EngineImpl::DestroySdlTextures() {
    for (TextureEntry& entry : textures.entries) {
        StopBands(entry);
        if (entry.sdl != nullptr) {
            SDL_DestroyTexture(entry.sdl);
            entry.sdl = nullptr;
        }
    }
}

int HGE::Gfx_GetDensity() const {
    return impl_->density;
}

HTEXTURE HGE::Texture_Create(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide) {
        return 0;
    }
    EngineImpl& e = *impl_;
    TextureEntry entry;
    entry.inUse = true;
    entry.width = width;
    entry.height = height;
    entry.pixels.assign(static_cast<std::size_t>(width) * height, 0);
    if (!e.CreateSdlTexture(entry)) {
        return 0;
    }
    e.textures.entries.push_back(std::move(entry));
    return static_cast<HTEXTURE>(e.textures.entries.size());
}

HTEXTURE HGE::Texture_Load(const std::string& filename) {
    TextureEntry entry;
    std::vector<std::uint8_t> data;
    if (!ReadTextureFile(*this, filename, data)) {
        return 0;
    }
    entry.inUse = true;
    entry.source = filename;
    EngineImpl& e = *impl_;
    if (PngSize(data, entry.width, entry.height)) {
        // Its header is all a PNG needs until it is drawn or locked.
        entry.encoded = std::move(data);
        e.textures.entries.push_back(std::move(entry));
        return static_cast<HTEXTURE>(e.textures.entries.size());
    }
    const DecodedPixels decoded = DecodeFile(filename, data);
    if (decoded.Empty()) {
        return 0;
    }
    entry.width = decoded.Width();
    entry.height = decoded.Height();
    entry.pixels = CopyOf(decoded);
    FindOpaqueArea(entry);
    if (!e.CreateSdlTexture(entry)) {
        Diagnose(filename, Format("cannot create a %dx%d texture", entry.width, entry.height));
        return 0;
    }
    e.textures.entries.push_back(std::move(entry));
    return static_cast<HTEXTURE>(e.textures.entries.size());
}

void HGE::Texture_Prepare(HTEXTURE tex) {
    EngineImpl& e = *impl_;
    TextureEntry* entry = e.textures.Find(tex);
    if (entry == nullptr || entry->source.empty() || entry->broken || entry->sdl != nullptr ||
        entry->prepared.valid() || !entry->pixels.empty()) {
        return;  // nothing to decode, or it is under way
    }
    entry->wantPrepared = true;
    e.StartPreparing(*this, *entry);
}

void HGE::Texture_Release(HTEXTURE tex) {
    EngineImpl& e = *impl_;
    TextureEntry* entry = e.textures.Find(tex);
    if (entry == nullptr || entry->source.empty() || entry->broken || entry->locked) {
        return;  // nothing it could be read back from, or in use by the game
    }
    e.FlushDraws(*this);  // draws waiting in the scene still need it
    ++e.pictureSerial;
    e.StopBands(*entry);
    if (entry->sdl != nullptr) {
        SDL_DestroyTexture(entry->sdl);
        entry->sdl = nullptr;
    }
    if (entry->prepared.valid()) {
        e.abandonedDecodes.push_back(std::move(entry->prepared));
    }
    entry->preparedDensity = 0;
    entry->wantPrepared = false;
    entry->dirty = false;
    e.texturesReleased = true;
    std::vector<DWORD>().swap(entry->pixels);
    std::vector<std::uint8_t>().swap(entry->encoded);
}

void HGE::Texture_Free(HTEXTURE tex) {
    TextureEntry* entry = impl_->textures.Find(tex);
    if (entry == nullptr) {
        return;
    }
    impl_->FlushDraws(*this);  // draws waiting in the scene still need it
    ++impl_->pictureSerial;    // the handle may come back as another picture
    impl_->StopBands(*entry);
    if (entry->sdl != nullptr) {
        SDL_DestroyTexture(entry->sdl);
    }
    if (entry->prepared.valid()) {
        impl_->abandonedDecodes.push_back(std::move(entry->prepared));
    }
    *entry = TextureEntry();
}

int HGE::Texture_GetWidth(HTEXTURE tex, bool original) const {
    (void)original;
    const TextureEntry* entry = impl_->textures.Find(tex);
    return entry ? entry->width : 0;
}

int HGE::Texture_GetHeight(HTEXTURE tex, bool original) const {
    (void)original;
    const TextureEntry* entry = impl_->textures.Find(tex);
    return entry ? entry->height : 0;
}

DWORD* HGE::Texture_Lock(HTEXTURE tex, bool readOnly, int left, int top, int width, int height) {
    (void)width;
    (void)height;
    TextureEntry* entry = impl_->textures.Find(tex);
    if (entry == nullptr || left < 0 || top < 0 || left >= entry->width || top >= entry->height) {
        return nullptr;
    }
    if (entry->pixels.empty() && !ReloadTexturePixels(*this, *entry)) {
        if (entry->sdl == nullptr) {
            MarkBroken(*entry);  // nothing else holds its pixels: it draws as no texture
        }
        return nullptr;
    }
    if (!readOnly) {
        impl_->StopBands(*entry);  // its file's pixels are not what it shows now
        entry->source.clear();     // it no longer matches its file: the copy stays
        entry->opaque = false;     // whatever is written may be transparent
        entry->opaqueArea = PixelRect{};
        if (entry->sdl != nullptr && entry->sdlDensity != 1) {
            SDL_DestroyTexture(entry->sdl);  // drawn from the written copy from now on
            entry->sdl = nullptr;
        }
    }
    entry->locked = true;
    entry->lockedForWriting = entry->lockedForWriting || !readOnly;
    return &entry->pixels[static_cast<std::size_t>(top) * entry->width + left];
}

void HGE::Texture_Unlock(HTEXTURE tex) {
    TextureEntry* entry = impl_->textures.Find(tex);
    if (entry == nullptr || !entry->locked) {
        return;
    }
    if (entry->lockedForWriting) {
        impl_->FlushDraws(*this);  // draws waiting in the scene show the old pixels
        ++impl_->pictureSerial;
        entry->dirty = true;
        impl_->UploadPixels(*entry);
    }
    entry->locked = false;
    entry->lockedForWriting = false;
}
