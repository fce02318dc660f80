#include "engine/window/window_renderer.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
// A GL driver starts in well under a second; a child that takes longer is
// stuck, and the window asks the driver itself.
constexpr int kProbeTimeoutMs = 5000;

// The current GL context's driver name, or empty.
std::string CurrentGlDriverName() {
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

// The software renderer shows its frames through the window system's own
// image calls, not through a GL texture of SDL's (its default), which would
// load GL and cost more than the drawing; SDL_FRAMEBUFFER_ACCELERATION in
// the environment still decides.
void ShowSoftwareFramesDirectly() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

bool SingleThreaded() {
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr) {
        return false;
    }
    int count = 0;
    while (const dirent* entry = readdir(tasks)) {
        count += entry->d_name[0] != '.' ? 1 : 0;
    }
    closedir(tasks);
    return count == 1;
}

// The child's side: a hidden GL window, its driver's name down the pipe.
[[noreturn]] void AnswerProbe(int out) {
    // The question's own complaints (no display, a driver's warnings) would
    // only repeat what the window itself says, if anything.
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
    }
    std::string name;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window =
            SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
        if (context != nullptr) {
            name = CurrentGlDriverName();
        }
    }
    // An empty answer still says the child got this far.
    name += '\n';
    ssize_t written = write(out, name.data(), name.size());
    (void)written;
    // No clean-up: the parent shares nothing with this process but the pipe.
    _exit(0);
}

}  // namespace

bool IsSoftwareGlDriver(const std::string& glRenderer) {
    static constexpr std::array<const char*, 4> kSoftware{"llvmpipe", "softpipe",
                                                          "Software Rasterizer", "swrast"};
    for (const char* name : kSoftware) {
        if (glRenderer.find(name) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string GlDriverName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 ||
        SDL_strncmp(info.name, "opengl", 6) != 0) {
        return {};
    }
    // The renderer's GL context is current once it is made.
    return CurrentGlDriverName();
}

GlProbe StartGlProbe() {
    // No question when the player chose the renderer. A child forked from a
    // process with other threads, or with a display connection already
    // open, could not safely start its own.
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if ((chosen != nullptr && *chosen != '\0') || SDL_WasInit(SDL_INIT_VIDEO) != 0 ||
        !SingleThreaded()) {
        return {};
    }
    int fds[2];
    if (pipe(fds) != 0) {
        return {};
    }
    std::fflush(nullptr);  // nothing buffered is written twice
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return {};
    }
    if (child == 0) {
        close(fds[0]);
        AnswerProbe(fds[1]);
    }
    close(fds[1]);
    return GlProbe{child, fds[0]};
}

std::optional<std::string> FinishGlProbe(GlProbe& probe) {
    if (probe.pid <= 0) {
        return std::nullopt;
    }
    std::string answer;
    pollfd wait{probe.fd, POLLIN, 0};
    while (answer.find('\n') == std::string::npos && poll(&wait, 1, kProbeTimeoutMs) > 0) {
        char buffer[256];
        const ssize_t got = read(probe.fd, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        answer.append(buffer, static_cast<size_t>(got));
    }
    close(probe.fd);
    const size_t end = answer.find('\n');
    if (end == std::string::npos) {
        kill(probe.pid, SIGKILL);  // stuck, or gone without an answer
    }
    int status = 0;
    while (waitpid(probe.pid, &status, 0) < 0 && errno == EINTR) {
    }
    probe = GlProbe{};
    if (end == std::string::npos) {
        return std::nullopt;
    }
    return answer.substr(0, end);
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window, bool vsync,
                                   const std::optional<std::string>& probedDriver) {
    const Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (chosen != nullptr && *chosen != '\0') {
        if (SDL_strcasecmp(chosen, "software") == 0) {
            ShowSoftwareFramesDirectly();
        }
        return SDL_CreateRenderer(window, -1, vsyncFlag);
    }
    std::string driver = probedDriver.value_or("");
    if (!probedDriver || !IsSoftwareGlDriver(driver)) {
        SDL_Renderer* renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
        driver = GlDriverName(renderer);
        if (renderer != nullptr && !IsSoftwareGlDriver(driver)) {
            return renderer;
        }
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
    }
    ShowSoftwareFramesDirectly();
    SDL_Renderer* software = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (driver.empty()) {
        return software;  // no GL at all: this or nothing
    }
    if (software == nullptr) {
        // A window system that gives no images of its own: GL in software
        // still draws the game.
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    }
    std::fprintf(stderr,
                 "bubblehive: the GL driver \"%s\" draws in software; drawing with SDL's "
                 "software renderer instead (SDL_RENDER_DRIVER=opengl keeps GL)\n",
                 driver.c_str());
    return software;
}
