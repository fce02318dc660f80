// libFuzzer target: any bytes as a replay's board file. Parsing never
// crashes, and a board that parses holds only colours, props and rows that
// the format allows.
#include "replay/board_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    BoardFile file;
    std::string error;
    if (!ParseBoardFile(text, "fuzz.board", file, error)) {
        if (error.empty()) {
            __builtin_trap();
        }
        return 0;
    }
    for (const BoardFileRow& row : file.rows) {
        if (row.line < 1) {
            __builtin_trap();
        }
        for (const BoardFileCell& cell : row.cells) {
            if (cell.colour < 0 || cell.colour > 7 || cell.prop < 0 || cell.prop > 6) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
