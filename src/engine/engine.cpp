// The engine object: its reference count, its states and the frame loop.
#include "engine/diagnostic.h"
#include "engine/engine_impl.h"
#include "engine/window/window_backend.h"

#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The one engine object; hgeCreate makes it, the last Release destroys it.
HGE* g_engine = nullptr;

}  // namespace

// A version mismatch is reported but not refused. Each call, the first included, adds one
// reference that a Release must give back.
HGE* hgeCreate(int version) {
    if (version != HGE_VERSION) {
        Diagnose("hgeCreate", Format("unsupported version 0x%X", version));
    }
    if (g_engine == nullptr) {
        g_engine = new HGE();
    }
    ++g_engine->refs_;
    return g_engine;
}

HGE::HGE() : impl_(std::make_unique<EngineImpl>()) {}

// Shutting down first makes the queued draws and destroys the SDL textures while the backend still
// exists; only then is the backend dropped.
HGE::~HGE() {
    System_Shutdown();
    impl_->backend.reset();
}

void HGE::Release() {
    if (--refs_ <= 0) {
        // g_engine is cleared only when it points at this object, so a later hgeCreate makes a
        // fresh engine.
        if (g_engine == this) {
            g_engine = nullptr;
        }
        delete this;
    }
}

namespace {

// A GL renderer keeps the textures its last frame drew until it draws
// again, even once they are destroyed: one fully transparent pixel drawn and
// flushed lets them go now, before the next scene makes new ones. The
// picture does not change (the next scene clears it anyway).
void LetRendererDropTextures(SDL_Renderer* renderer) {
    // There is nothing to do without a renderer, and the pixel is drawn only when output goes to
    // the window rather than to a target texture.
    if (renderer == nullptr || SDL_GetRenderTarget(renderer) != nullptr) {
        return;
    }
    // The current draw color and blend mode are saved here and restored at the end, so the extra
    // pixel leaves the renderer's state as it was.
    Uint8 red = 0, green = 0, blue = 0, alpha = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(renderer, &red, &green, &blue, &alpha);
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    SDL_Rect pixel{0, 0, 1, 1};
    // With clipping on, the pixel moves to the clip rectangle's top-left corner so the fill lands
    // inside the clip.
    if (SDL_RenderIsClipEnabled(renderer) == SDL_TRUE) {
        SDL_RenderGetClipRect(renderer, &pixel);
        pixel.w = pixel.h = 1;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer, &pixel);
    SDL_RenderFlush(renderer);
    SDL_SetRenderDrawColor(renderer, red, green, blue, alpha);
    SDL_SetRenderDrawBlendMode(renderer, blend);
}

// Pictures let go (Texture_Release) leave free blocks of megabytes inside
// the renderer and the allocator's heaps, where they would stay resident;
// they are given back before the scene that may draw new ones, and after a
// frame that let more go.
void GiveBackFreedPictures(EngineImpl& e) {
    if (!e.texturesReleased) {
        return;
    }
    // The flag is cleared before trimming, so a batch of releases leads to one trim.
    e.texturesReleased = false;
    LetRendererDropTextures(e.Renderer());
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

bool HGE::System_Initiate() {
    EngineImpl& e = *impl_;
    if (e.initiated) {
        return true;
    }
    e.error.clear();
    // A backend set through System_SetBackend is kept; otherwise a window backend is made.
    if (!e.backend) {
        e.backend = std::make_unique<WindowBackend>();
    }

    BackendConfig config;
    config.width = e.screenWidth;
    config.height = e.screenHeight;
    config.fps = e.fps;
    config.title = e.title;
    config.hideMouse = e.hideMouse;
    if (!e.icon.empty()) {
        std::vector<std::uint8_t> data;
        if (Resource_Load(e.icon, data)) {
            // A second argument of 1 makes IMG_Load_RW close the RWops itself. The surface is
            // freed after Open, whether or not Open succeeds.
            config.icon =
                IMG_Load_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1);
        }
        if (config.icon == nullptr) {
            Diagnose(e.icon, "cannot load the window icon");
        }
    }

    std::string error;
    const bool opened = e.backend->Open(config, error);
    if (config.icon != nullptr) {
        SDL_FreeSurface(config.icon);
    }
    // On failure the backend is closed and the message is kept for System_GetErrorMessage.
    // initiated stays false, so a later call tries again from the start.
    if (!opened) {
        e.error = error.empty() ? "the backend could not be opened" : error;
        e.backend->Close();
        return false;
    }
    e.initiated = true;
    // The flush hook is installed only once the backend is open, and System_Shutdown removes it
    // before the backend closes.
    e.backend->SetDrawFlush([this] { impl_->FlushDraws(*this); });
    e.UpdateDensity(*this);
    // Textures whose pixels are at hand get their SDL textures now; loaded
    // ones whose copy has gone are decoded again when they are next drawn.
    for (TextureEntry& entry : e.textures.entries) {
        if (entry.inUse && !entry.pixels.empty() && !e.CreateSdlTexture(entry)) {
            Diagnose("System_Initiate", Format("cannot create a texture: %s", SDL_GetError()));
        }
    }
    return true;
}

void HGE::System_Shutdown() {
    EngineImpl& e = *impl_;
    if (!e.initiated) {
        return;
    }
    // Pending draws are made before the queue is reset and the SDL textures are destroyed. The
    // backend closes last.
    e.FlushDraws(*this);
    e.queue = DrawQueue();
    e.backend->SetDrawFlush(nullptr);
    e.DestroySdlTextures();
    e.backend->Close();
    e.initiated = false;
}

bool HGE::System_Start() {
    EngineImpl& e = *impl_;
    if (!e.initiated) {
        e.error = "System_Start: the engine is not initiated";
        return false;
    }
    if (!e.frameFunc) {
        e.error = "System_Start: no frame function";
        return false;
    }
    // Each start resets the quit flag and the frame timer, so a new loop does not inherit a quit
    // or elapsed time from an earlier one.
    e.quitPosted = false;
    e.timer = FrameTimer();
    for (;;) {
        // Input state is reset before events are pumped, and density and the timer are updated,
        // all before frameFunc runs.
        Input_BeginFrame();
        e.backend->PumpEvents(*this);
        e.UpdateDensity(*this);
        e.timer.Advance(e.backend->NextFrameDelta());
        // A true return from frameFunc ends the loop without rendering that frame.
        if (e.frameFunc()) {
            break;
        }
        // Pictures released in frameFunc are given back before renderFunc may load new ones. Those
        // released while rendering are given back after EndFrame, even on the last frame.
        GiveBackFreedPictures(e);
        if (e.renderFunc) {
            e.renderFunc();
        }
        // EndFrame always runs; a quit posted during the frame ends the loop only after the second
        // give-back.
        const bool goOn = e.backend->EndFrame() && !e.quitPosted;
        GiveBackFreedPictures(e);
        if (!goOn) {
            break;
        }
    }
    return true;
}

std::string HGE::System_GetErrorMessage() const {
    return impl_->error;
}

void HGE::System_ShowErrorBox(const std::string& caption, const std::string& text) {
    Diagnose(caption, text);
    if (impl_->backend) {
        impl_->backend->ShowErrorBox(caption, text);
    } else {
        // With no backend, a temporary window backend shows the box.
        WindowBackend().ShowErrorBox(caption, text);
    }
}

void HGE::System_SetStateBool(hgeBoolState state, bool value) {
    EngineImpl& e = *impl_;
    switch (state) {
        case HGE_WINDOWED:
            e.windowed = value;
            break;
        case HGE_HIDEMOUSE:
            e.hideMouse = value;
            break;
        case HGE_USESOUND:
            e.useSound = value;
            break;
        case HGE_SHOWSPLASH:
            e.showSplash = value;
            break;
    }
}

void HGE::System_SetStateFunc(hgeFuncState state, hgeCallback func) {
    EngineImpl& e = *impl_;
    switch (state) {
        case HGE_FRAMEFUNC:
            e.frameFunc = std::move(func);
            break;
        case HGE_RENDERFUNC:
            e.renderFunc = std::move(func);
            break;
        case HGE_FOCUSLOSTFUNC:
            e.focusLostFunc = std::move(func);
            break;
        case HGE_FOCUSGAINFUNC:
            e.focusGainFunc = std::move(func);
            break;
        case HGE_PADLOSTFUNC:
            e.padLostFunc = std::move(func);
            break;
    }
}

void HGE::System_SetStateInt(hgeIntState state, int value) {
    EngineImpl& e = *impl_;
    switch (state) {
        case HGE_SCREENWIDTH:
            e.screenWidth = value;
            break;
        case HGE_SCREENHEIGHT:
            e.screenHeight = value;
            break;
        case HGE_FPS:
            e.fps = value;
            break;
    }
}

void HGE::System_SetStateString(hgeStringState state, const std::string& value) {
    EngineImpl& e = *impl_;
    switch (state) {
        case HGE_TITLE:
            e.title = value;
            break;
        case HGE_ICON:
            e.icon = value;
            break;
        case HGE_GAMEDIR:
            e.gameDir = value;
            break;
    }
}

bool HGE::System_GetStateBool(hgeBoolState state) const {
    const EngineImpl& e = *impl_;
    switch (state) {
        case HGE_WINDOWED:
            return e.windowed;
        case HGE_HIDEMOUSE:
            return e.hideMouse;
        case HGE_USESOUND:
            return e.useSound;
        case HGE_SHOWSPLASH:
            return e.showSplash;
    }
    return false;
}

int HGE::System_GetStateInt(hgeIntState state) const {
    const EngineImpl& e = *impl_;
    switch (state) {
        case HGE_SCREENWIDTH:
            return e.screenWidth;
        case HGE_SCREENHEIGHT:
            return e.screenHeight;
        case HGE_FPS:
            return e.fps;
    }
    return 0;
}

std::string HGE::System_GetStateString(hgeStringState state) const {
    const EngineImpl& e = *impl_;
    switch (state) {
        case HGE_TITLE:
            return e.title;
        case HGE_ICON:
            return e.icon;
        case HGE_GAMEDIR:
            // The game directory comes from GameFolder rather than the stored string.
            return e.GameFolder();
    }
    return {};
}

void HGE::System_SetBackend(std::unique_ptr<Backend> backend) {
    // A new backend is refused once the engine is initiated; the current one stays.
    if (impl_->initiated) {
        Diagnose("System_SetBackend", "ignored, the engine is already initiated");
        return;
    }
    impl_->backend = std::move(backend);
}

Backend* HGE::System_GetBackend() const {
    return impl_->backend.get();
}

void HGE::System_PostQuit() {
    impl_->quitPosted = true;
}

bool HGE::System_OpenURL(const std::string& url) {
    // Without a backend this and the clipboard calls do nothing, returning false or an empty
    // string.
    return impl_->backend ? impl_->backend->OpenURL(url) : false;
}

void HGE::System_SetInputHook(hgeInputHook hook) {
    impl_->inputHook = std::move(hook);
}

void HGE::System_SetClipboardText(const std::string& utf8) {
    if (impl_->backend) {
        impl_->backend->SetClipboardText(utf8);
    }
}

std::string HGE::System_GetClipboardText() {
    return impl_->backend ? impl_->backend->GetClipboardText() : std::string();
}

void HGE::System_SetTextInputRect(int x, int y, int w, int h) {
    EngineImpl& e = *impl_;
    const SDL_Rect rect{x, y, w, h};
    // Only a change is passed on: an input method may answer every call
    // with a round trip to its server.
    if (!e.backend || SDL_RectEquals(&rect, &e.textInputRect)) {
        return;
    }
    e.textInputRect = rect;
    e.backend->SetTextInputRect(rect);
}
