// libFuzzer target: any bytes as a replay script. Parsing never crashes, and
// a script without errors names no frame past its last one.
#include "replay/replay_script.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    const ReplayScript script = ParseReplayScript(text, "fuzz.replay", errors);
    if (errors.empty()) {
        const int last = script.LastFrame();
        for (const ReplayCommand& command : script.commands) {
            if (command.frame > last) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
