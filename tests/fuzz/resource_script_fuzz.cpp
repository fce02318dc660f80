// libFuzzer target: any bytes as a res/*.pak resource script. Parsing never
// crashes or hangs, and every definition kept names itself and its line.
#include "engine/resource_script.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::ostream discard(nullptr);
    const std::vector<ResourceDef> defs = ParseResourceScript(text, "fuzz.pak", discard);
    for (const ResourceDef& def : defs) {
        if (def.name.empty() || def.line < 1 || def.frames < 0) {
            __builtin_trap();
        }
    }
    return 0;
}
