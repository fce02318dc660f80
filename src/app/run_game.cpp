#include "app/run_game.h"

#include "app/callbacks.h"
#include "app/config.h"
#include "app/init_all.h"
#include "app/pack_password.h"
#include "app/save_game.h"
#include "engine/backend.h"
#include "engine/hge.h"
#include "engine/window/window_backend.h"
#include "ui/sound.h"

LaunchOptions::LaunchOptions() = default;
LaunchOptions::~LaunchOptions() = default;
LaunchOptions::LaunchOptions(LaunchOptions&&) noexcept = default;
LaunchOptions& LaunchOptions::operator=(LaunchOptions&&) noexcept = default;

int RunGame(App& app, LaunchOptions options) {
    if (!options.backend) {
        // The window's question about the GL driver goes to a child process,
        // which must start before the sound's thread does.
        auto window = std::make_unique<WindowBackend>();
        window->StartGlProbe();
        options.backend = std::move(window);
    }
    OpenAudio(app.sounds);
    app.saveDir = options.saveDir;

    HGE* hge = hgeCreate(HGE_VERSION);
    app.hge = hge;
    if (options.backend) {
        hge->System_SetBackend(std::move(options.backend));
    }
    if (!options.gameDir.empty()) {
        hge->System_SetStateString(HGE_GAMEDIR, options.gameDir);
    }
    hge->Resource_AttachPack(hge->Resource_MakePath("image.dat"), kPackPassword);

    const std::string configPath = hge->Resource_MakePath("script/config.luac");
    ReadConfig(configPath, app.config);
    hge->System_SetStateFunc(HGE_FRAMEFUNC, [&app] { return FrameFunc(app); });
    hge->System_SetStateFunc(HGE_RENDERFUNC, [&app] { return RenderFunc(app); });
    hge->System_SetStateFunc(HGE_FOCUSLOSTFUNC, [&app] { return FocusLostFunc(app); });
    hge->System_SetStateFunc(HGE_FOCUSGAINFUNC, [&app] { return FocusGainFunc(app); });
    hge->System_SetStateFunc(HGE_PADLOSTFUNC, [&app] { return PadLostFunc(app); });
    app.config.title = ReadTitle(configPath);
    hge->System_SetStateString(HGE_TITLE, app.config.title);

    hge->System_SetStateBool(HGE_WINDOWED, true);
    hge->System_SetStateBool(HGE_HIDEMOUSE, false);
    // All sound goes through the game's own sound slots.
    hge->System_SetStateBool(HGE_USESOUND, false);
    hge->System_SetStateBool(HGE_SHOWSPLASH, false);
    hge->System_SetStateInt(HGE_FPS, options.fps.value_or(app.config.fps));
    hge->System_SetStateInt(HGE_SCREENWIDTH, app.config.width);
    hge->System_SetStateInt(HGE_SCREENHEIGHT, app.config.height);
    hge->System_SetStateString(HGE_ICON, "tex/icon.png");

    int exitCode = 0;
    if (hge->System_Initiate()) {
        InitAll(app);
        hge->System_Start();
        // The loop has ended normally: the player slots and the high scores
        // are written. A save that fails is reported by the exit status.
        if (!SaveAll(app).Ok()) {
            exitCode = 1;
        }
    } else {
        // Nothing was loaded, so the saves are left as they are on disk. The
        // game did not run: the exit status says so (no display, for one).
        hge->System_ShowErrorBox("Error", hge->System_GetErrorMessage());
        exitCode = 1;
    }

    hge->System_Shutdown();
    app.hge = nullptr;
    hge->Release();
    return exitCode;
}
