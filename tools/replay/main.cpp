// bubblehive-replay: runs the game without a window, driven by a script of
// input commands, and writes pictures and state dumps of chosen frames.
//
//   bubblehive-replay [--game-dir DIR] [--save-dir DIR] [--fps N] [--frames N]
//                     [--seconds S] [--window WxH] [--autoplay] SCRIPT
//   bubblehive-replay --help | --version
//
// --window draws the game as a window of that size shows it (scaled, with
// the textures at the matching density), and pictures are taken at that size.
// With --autoplay the game plays by itself and SCRIPT may be left out.
#include "replay_script.h"
#include "runner.h"
#include "version.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Printed alone to stdout for --help, and after the error line on stderr by Usage.
constexpr const char* kUsage =
    "usage: bubblehive-replay [--game-dir DIR] [--save-dir DIR] [--fps N] [--frames N]\n"
    "                         [--seconds S] [--window WxH] [--autoplay] SCRIPT\n"
    "       bubblehive-replay --help | --version\n"
    "Runs the game without a window from a script of input commands and writes\n"
    "the pictures and state dumps it asks for (SCRIPT is optional with --autoplay).\n"
    "  --game-dir DIR   the game's data (default: beside the program or installed)\n"
    "  --save-dir DIR   the saves go to DIR/script/ (default: a temporary folder)\n"
    "  --fps N          frames per second instead of the configured rate\n"
    "  --frames N       stop after N frames\n"
    "  --seconds S      stop after S seconds of wall-clock time\n"
    "  --window WxH     draw the game as a window of that size shows it\n"
    "  --autoplay       the game plays by itself\n"
    "See bubblehive-replay(6).\n";

// Accepts only a whole decimal number of 1 or more that fills the whole text. "12" passes; "12a",
// "0", "-3" and "" fail, and so does a number too large for int, which from_chars reports as an
// error.
bool ParsePositive(std::string_view text, int& value) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() && value >= 1;
}

// Applies the same whole-text rule to a double, which must lie strictly between 0 and 1e9. "0.5"
// passes; "0" fails, and so does "inf" because of the upper bound.
bool ParseSeconds(std::string_view text, double& value) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() && value > 0.0 && value < 1e9;
}

// "1600x1200": both sides whole numbers from 1 to 16384.
bool ParseWindowSize(std::string_view text, std::pair<int, int>& size) {
    // Splits at the first 'x', so "1600x1200" gives 1600 and 1200. "1600x" and "x1200" fail on an
    // empty side, and "1600x12x5" fails because "12x5" is not a whole number.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return false;
    }
    const std::string_view w = text.substr(0, x);
    const std::string_view h = text.substr(x + 1);
    return !w.empty() && !h.empty() && ParsePositive(w, size.first) &&
           ParsePositive(h, size.second) && size.first <= 16384 && size.second <= 16384;
}

// Status 2 marks a usage error, apart from the 1 that RunReplay returns for a failed run.
int Usage(const std::string& message) {
    std::fprintf(stderr, "bubblehive-replay: %s\n%s", message.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    ReplayOptions options;
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // This is worked out before the option is known, so an option that needs a value but ends
        // the command line is reported instead of reading past argv.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--version") {
            std::puts("bubblehive-replay " BUBBLEHIVE_VERSION);
            return 0;
        } else if (arg == "--game-dir" || arg == "--save-dir") {
            if (!hasValue) {
                return Usage(std::string(arg) + " needs a folder");
            }
            (arg == "--game-dir" ? options.gameDir : options.saveDir) = argv[++i];
        } else if (arg == "--fps" || arg == "--frames") {
            int value = 0;
            // The value is read from argv[i + 1], and i moves past it only once it parses, so a
            // bad value is reported under this option's name.
            if (!hasValue || !ParsePositive(argv[i + 1], value)) {
                return Usage(std::string(arg) + " needs a whole number of 1 or more");
            }
            ++i;
            (arg == "--fps" ? options.fps : options.frames) = value;
        } else if (arg == "--seconds") {
            double value = 0.0;
            if (!hasValue || !ParseSeconds(argv[i + 1], value)) {
                return Usage("--seconds needs a number of seconds above 0");
            }
            ++i;
            options.seconds = value;
        } else if (arg == "--window") {
            std::pair<int, int> size;
            if (!hasValue || !ParseWindowSize(argv[i + 1], size)) {
                return Usage("--window needs a size such as 1600x1200");
            }
            ++i;
            options.window = size;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg.starts_with("-") && arg != "-") {
            return Usage("unknown option " + std::string(arg));
        } else if (!scriptPath.empty()) {
            return Usage("only one script, please");
        } else {
            scriptPath = arg;
        }
    }
    // Without --autoplay, the script is the only source of input and of an end frame.
    if (scriptPath.empty() && !options.autoplay) {
        return Usage("no script given");
    }

    ReplayScript script;
    // With --autoplay and no script, the default empty script is used, and its LastFrame is 0.
    if (!scriptPath.empty()) {
        std::vector<std::string> errors;
        script = LoadReplayScript(scriptPath, errors);
        // Any parse error stops the run before the game starts, and every message is printed, one
        // per line.
        if (!errors.empty()) {
            for (const std::string& error : errors) {
                std::fprintf(stderr, "%s\n", error.c_str());
            }
            return 2;
        }
    }
    // Without this check, an autoplay run with no end would stop after frame 1, since RunReplay
    // runs at least one frame.
    if (options.autoplay && !options.frames && !options.seconds && script.LastFrame() == 0) {
        return Usage("--autoplay needs --frames, --seconds or a script that names frames");
    }
    return RunReplay(script, options);
}
