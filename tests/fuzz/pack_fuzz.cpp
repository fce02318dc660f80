// libFuzzer target: the pack reader on damaged archives. An input that
// starts like a zip file is taken as the whole archive; any other input is a
// list of byte edits (four bytes of offset, one byte to xor) to a small pack
// made at start-up, so the fuzzer reaches past the archive's checks into
// the entries. Opening and reading never crash, and no entry read is larger
// than the limit.
#include "engine/pack.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* kPassword = "fuzz";
constexpr std::uint64_t kLimit = 4096;

std::string TempPath() {
    return "/tmp/bubblehive-pack-fuzz-" + std::to_string(::getpid()) + ".dat";
}

std::vector<char> MakeSeedPack() {
    std::vector<PackEntry> entries = {
        {"a.txt", std::vector<std::uint8_t>(100, 'a')},
        {"big.bin",
         std::vector<std::uint8_t>(kLimit * 4, 'z')},  // deflates small, inflates past the limit
        {"res/x.pak", {'T', 'e', 'x', 't'}, true},
    };
    std::string error;
    if (!WritePack(TempPath(), kPassword, entries, error)) {
        std::cerr << error << "\n";
        std::abort();
    }
    std::atexit([] { ::unlink(TempPath().c_str()); });
    std::ifstream in(TempPath(), std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<char> seed = MakeSeedPack();
    std::vector<char> archive;
    if (size >= 2 && data[0] == 'P' && data[1] == 'K') {
        archive.assign(data, data + size);
    } else {
        archive = seed;
        for (size_t at = 0; at + 5 <= size; at += 5) {
            std::uint32_t offset = 0;
            std::memcpy(&offset, data + at, 4);
            archive[offset % archive.size()] ^= static_cast<char>(data[at + 4]);
        }
    }
    const std::string path = TempPath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(archive.data(), static_cast<std::streamsize>(archive.size()));
    }
    // Stray messages about damaged entries are expected; keep the log quiet.
    std::cerr.setstate(std::ios::failbit);
    std::string error;
    if (std::unique_ptr<Pack> pack = Pack::Open(path, kPassword, error, kLimit)) {
        for (const char* name : {"a.txt", "big.bin", "res/x.pak"}) {
            std::vector<std::uint8_t> out;
            if (pack->Contains(name) && pack->Read(name, out) && out.size() > kLimit) {
                __builtin_trap();
            }
        }
    }
    std::cerr.clear();
    return 0;
}
