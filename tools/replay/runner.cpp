/*
 * Runs the real game once on the offscreen backend and maps the script's commands onto its frames.
 * Commands are grouped by frame. The backend's before-frame and after-frame callbacks run the
 * commands of each frame whose CommandTime matches, then the autoplay step when it is enabled, and
 * the after-frame callback also decides whether another frame follows. Saves go to the given
 * folder or to a temporary one removed at the end. The exit status combines the game's own status
 * with the context's failed flag.
 */
#include "runner.h"

#include "app/app.h"
#include "app/run_game.h"
#include "autoplay.h"
#include "commands.h"
#include "engine/hge.h"
#include "engine/offscreen/offscreen_backend.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>
#include <vector>

namespace {

// A save folder that exists only for this run.
class TemporaryFolder {
public:
    // mkdtemp fills in the XXXXXX in place and creates the folder; on failure path_ stays empty,
    // which RunReplay checks.
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bubblehive-replay-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TemporaryFolder() {
        if (!path_.empty()) {
            std::error_code ignored;
            // The error_code overload keeps a folder that cannot be fully removed from throwing
            // out of the destructor.
            std::filesystem::remove_all(path_, ignored);
        }
    }
    // Copying is disabled because two copies would both remove the same folder.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

int RunReplay(const ReplayScript& script, const ReplayOptions& options) {
    // The commands of each frame, in the order written.
    std::map<int, std::vector<const ReplayCommand*>> byFrame;
    for (const ReplayCommand& command : script.commands) {
        // These pointers into script.commands must stay valid for the whole run. The map orders
        // frames ascending, and each vector keeps script order within its frame.
        byFrame[command.frame].push_back(&command);
    }
    // A timed run goes on until its time is up, unless a frame count ends it
    // first.
    const int scriptEnd = options.seconds ? INT_MAX : script.LastFrame();
    // With no options, a script ending at frame 40 runs 40 frames, and --frames 10 runs 10. With
    // --seconds and no --frames the limit is INT_MAX, so the time ends the run; an empty script
    // still runs 1 frame.
    const int lastFrame = std::max(1, options.frames.value_or(scriptEnd));

    Autoplay autoplay;
    for (const ReplayCommand& command : script.commands) {
        // A start command anywhere in the script turns off autoplay's own game start.
        if (std::strcmp(command.kind->name, "start") == 0) {
            autoplay.startsGame = false;  // the script starts its own game
        }
    }

    std::optional<TemporaryFolder> temporary;
    std::string saveDir = options.saveDir;
    if (saveDir.empty()) {
        // The folder is created here and removed when temporary goes out of scope, after the game
        // has finished.
        temporary.emplace();
        if (temporary->Path().empty()) {
            std::fprintf(stderr, "bubblehive-replay: cannot make a temporary save folder\n");
            return 1;
        }
        saveDir = temporary->Path();
    }

    auto app = std::make_unique<App>();
    auto backend = std::make_unique<OffscreenBackend>();
    OffscreenBackend& offscreen = *backend;
    if (options.fps) {
        offscreen.SetFps(*options.fps);
    }
    if (options.window) {
        offscreen.SetWindowSize(options.window->first, options.window->second);
    }
    // The engine reference lives in the context only while the game runs.
    HGE* hge = hgeCreate(HGE_VERSION);
    ReplayContext context{*app, *hge, offscreen};
    int framesRun = 0;

    const auto runAt = [&](int frame, CommandTime time) {
        // context.frame is set even when no command is due, so anything that reads the context
        // sees the current frame.
        context.frame = frame;
        auto found = byFrame.find(frame);
        if (found == byFrame.end()) {
            return;
        }
        for (const ReplayCommand* command : found->second) {
            if (command->kind->time == time) {
                command->kind->run(*command, context);
            }
        }
    };
    using Clock = std::chrono::steady_clock;
    Clock::time_point started;
    double seconds = 0.0;  // from the start of frame 1 to the end of the last frame
    offscreen.SetBeforeFrame([&](HGE&, int frame) {
        // The clock starts at frame 1, so startup before it does not count toward --seconds.
        if (frame == 1) {
            started = Clock::now();
        }
        runAt(frame, CommandTime::BeforeFrame);
        if (options.autoplay) {
            AutoplayBeforeFrame(autoplay, context);
        }
    });
    offscreen.SetAfterFrame([&](int frame) {
        framesRun = frame;
        runAt(frame, CommandTime::AfterFrame);
        if (options.autoplay) {
            AutoplayAfterFrame(autoplay, context);
        }
        seconds = std::chrono::duration<double>(Clock::now() - started).count();
        // Returning false stops the loop, either at lastFrame or once the wall-clock limit is
        // reached; the time is checked only between frames.
        return frame < lastFrame && (!options.seconds || seconds < *options.seconds);
    });

    LaunchOptions launch;
    launch.backend = std::move(backend);
    launch.gameDir = options.gameDir;
    launch.saveDir = saveDir;
    launch.fps = options.fps;
    const int gameStatus = RunGame(*app, std::move(launch));
    // The app is destroyed before the engine reference is released.
    app.reset();
    hge->Release();

    // framesRun stays 0 only when the after-frame callback never ran.
    if (framesRun == 0) {
        std::fprintf(stderr, "bubblehive-replay: the game did not start\n");
        return 1;
    }
    if (options.autoplay) {
        std::printf("%s\n", AutoplaySummary(autoplay, seconds).c_str());
        std::fflush(stdout);
    }
    // A failed save after the loop fails the run, as it fails the game.
    return context.failed || gameStatus != 0 ? 1 : 0;
}
