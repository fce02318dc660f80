// The renderer the window draws with. A GPU's GL driver draws the game's
// pictures for almost nothing; a software GL driver (llvmpipe, the fallback
// of virtual machines and remote desktops) shades every pixel through
// generated code and costs several times SDL's own software renderer, which
// copies and blends rows and shows the frame through shared memory.
#pragma once

#include <SDL.h>
#include <sys/types.h>

#include <optional>
#include <string>

// Whether a GL renderer's driver name is one of Mesa's software rasterizers.
bool IsSoftwareGlDriver(const std::string& glRenderer);

// The name of the GL driver behind a GL renderer ("llvmpipe (LLVM 15.0.6,
// 256 bits)", "AMD Radeon ..."); empty for a renderer that is not GL.
std::string GlDriverName(SDL_Renderer* renderer);

// The name of the GL driver a GL window would get, asked of a child process
// so that this one never loads the driver (llvmpipe alone keeps some 50 MiB
// of code resident once loaded). Started before the video system and while
// the process has a single thread, so that the child can start its own;
// finished when the window needs the answer. No answer (nothing) when the
// question could not be asked or the child gave none in time.
struct GlProbe {
    pid_t pid = -1;
    int fd = -1;
};
GlProbe StartGlProbe();
std::optional<std::string> FinishGlProbe(GlProbe& probe);

// Makes the window's renderer. SDL_RENDER_DRIVER chooses, when set; else the
// GPU's renderer, unless its driver draws in software, then SDL's software
// renderer straight into the window; the software renderer also when no GPU
// renderer can be made. probedDriver is ProbeGlDriver's answer, if any.
// Null on failure, with SDL's error set.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, bool vsync,
                                   const std::optional<std::string>& probedDriver);
