// bubblehive: the game in its window. It reads everything from the folder it
// lives in, or from ../share/bubblehive beside it when installed.
#include "app/app.h"
#include "app/run_game.h"
#include "version.h"

#include <cstdio>
#include <memory>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: bubblehive [--help | --version]\n"
    "\n"
    "A bubble shooter. Left and Right turn the launcher, Space fires,\n"
    "Esc opens the in-game menu; the mouse works the menus and buttons.\n"
    "\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Saves live in $XDG_DATA_HOME/bubblehive/script/ (by default\n"
    "~/.local/share/bubblehive/script/). See bubblehive(6).\n";

}  // namespace

int main(int argc, char** argv) {
    // The first argument decides: help or version, else a usage error.
    if (argc > 1) {
        const std::string_view arg = argv[1];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::puts("bubblehive " BUBBLEHIVE_VERSION);
            return 0;
        }
        std::fprintf(stderr, "bubblehive: unknown argument '%s'\n%s", argv[1], kUsage);
        return 2;
    }
    auto app = std::make_unique<App>();
    return RunGame(*app, LaunchOptions{});
}
