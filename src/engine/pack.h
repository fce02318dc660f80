// The resource pack: a zip archive whose entries are encrypted with AES-256
// under one password.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Pack {
public:
    // The largest entry read, inflated: far above any texture or sound of
    // the game, far below what would exhaust memory.
    static constexpr std::uint64_t kMaxEntryBytes = 64u << 20;

    // Opens the archive and checks the password against its entries. On
    // failure returns null and fills error with one line (missing file,
    // wrong password, damaged archive). Entries larger than maxEntryBytes
    // are refused when read.
    static std::unique_ptr<Pack> Open(const std::string& path, const std::string& password,
                                      std::string& error,
                                      std::uint64_t maxEntryBytes = kMaxEntryBytes);
    virtual ~Pack() = default;

    // Reads an entry by its name inside the archive ("tex/block.png"); an
    // entry that inflates past the limit is refused with a line on stderr.
    virtual bool Read(const std::string& name, std::vector<std::uint8_t>& out) = 0;
    virtual bool Contains(const std::string& name) const = 0;
};

// Writes an archive of the given entries, each encrypted with AES-256 and
// deflated unless it is stored as it stands. Used by the packer and by tests
// that need a pack.
struct PackEntry {
    std::string name;
    std::vector<std::uint8_t> data;
    bool stored = false;  // already compressed (PNG, OGG): deflating again gains nothing
};
bool WritePack(const std::string& path, const std::string& password,
               const std::vector<PackEntry>& entries, std::string& error);
