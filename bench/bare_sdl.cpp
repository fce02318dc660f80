// bubblehive-bare-sdl: the baseline of the window benchmark. It opens the
// game's 800×600 window with a renderer made the way the window backend makes
// one, then only clears and presents it, pacing frames to the same deadline
// with SDL_Delay. It ends on SDL_QUIT (SIGTERM, closing the window) or after
// --frames N frames. --size WxH opens the window at that size instead (the
// picture keeps its 800×600 logical size, scaled as the game's is).
// By default the renderer is the one any SDL program gets (the accelerated
// one, on whatever GL driver there is); --game-renderer makes it the way the
// game's window does, which draws in software when the GL driver does.
//
//     bubblehive-bare-sdl [--fps N] [--frames N] [--size WxH] [--game-renderer]
#include "engine/window/window_renderer.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

bool ReadCount(const char* text, int& value) {
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < 1 || parsed > 1000000) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int fps = 30;
    int frames = 0;  // 0: until SDL_QUIT
    int width = 800;
    int height = 600;
    bool gameRenderer = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--size" && i + 1 < argc) {
            const std::string size = argv[++i];
            const auto x = size.find('x');
            if (x == std::string::npos || !ReadCount(size.substr(0, x).c_str(), width) ||
                !ReadCount(size.substr(x + 1).c_str(), height)) {
                std::fprintf(stderr, "bubblehive-bare-sdl: --size takes WIDTHxHEIGHT, not `%s`\n",
                             size.c_str());
                return 2;
            }
        } else if (option == "--game-renderer") {
            gameRenderer = true;
        } else if ((option == "--fps" || option == "--frames") && i + 1 < argc) {
            if (!ReadCount(argv[++i], option == "--fps" ? fps : frames)) {
                std::fprintf(stderr, "bubblehive-bare-sdl: %s takes a number from 1, not `%s`\n",
                             option.c_str(), argv[i]);
                return 2;
            }
        } else {
            std::fprintf(stderr,
                         "usage: bubblehive-bare-sdl [--fps N] [--frames N] [--size WxH] "
                         "[--game-renderer]\n");
            return 2;
        }
    }

    // The game asks a child process about the GL driver before it starts
    // its own video.
    GlProbe probe = gameRenderer ? StartGlProbe() : GlProbe{};
    const std::optional<std::string> glDriver = FinishGlProbe(probe);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bubblehive-bare-sdl: cannot start the video system: %s\n",
                     SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare SDL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        std::fprintf(stderr, "bubblehive-bare-sdl: cannot create the window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    // With a fixed frame rate, as the game: no vsync.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = nullptr;
    if (gameRenderer) {
        renderer = CreateWindowRenderer(window, false, glDriver);
    } else {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (renderer == nullptr) {
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (renderer == nullptr) {
        std::fprintf(stderr, "bubblehive-bare-sdl: cannot create a renderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, 800, 600);

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto period = static_cast<Uint64>(frequency / fps);
    Uint64 deadline = SDL_GetPerformanceCounter();
    bool running = true;
    for (int frame = 0; running && (frames == 0 || frame < frames); ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            running = running && event.type != SDL_QUIT;
        }
        // Sleep to the next deadline, as the window backend does.
        Uint64 now = SDL_GetPerformanceCounter();
        if (frame > 0) {
            deadline += period;
            if (now > deadline + period) {
                deadline = now;
            }
            while (now < deadline) {
                const auto ms =
                    static_cast<Uint32>(static_cast<double>(deadline - now) * 1000.0 / frequency);
                if (ms == 0) {
                    break;
                }
                SDL_Delay(ms);
                now = SDL_GetPerformanceCounter();
            }
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }

    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
