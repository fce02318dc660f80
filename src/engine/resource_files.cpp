// Resource files: the game folder, the attached packs, and reading a named
// resource from the first place that has it.
#include "engine/diagnostic.h"
#include "engine/engine_impl.h"
#include "engine/game_folder.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Uses the /proc/self/exe link where it exists. Otherwise it takes SDL's base path, which SDL
// allocates and which must be freed with SDL_free. If both are empty it uses ".".
std::string ExecutableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.empty()) {
        return exe.parent_path().string();
    }
    std::string folder;
    if (char* base = SDL_GetBasePath()) {
        folder = base;
        SDL_free(base);
    }
    return folder.empty() ? "." : folder;
}

std::string WithoutTrailingSlash(std::string path) {
    // Leaves a lone "/" intact. For example, "/games/x//" becomes "/games/x".
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// The name a resource has inside a pack: forward slashes, no leading "./".
std::string PackKey(std::string name) {
    // Backslashes are turned first, so a ".\" prefix is also removed below. "././tex/a.png"
    // becomes "tex/a.png".
    for (char& c : name) {
        if (c == '\\') {
            c = '/';
        }
    }
    while (name.rfind("./", 0) == 0) {
        name.erase(0, 2);
    }
    return name;
}

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& out) {
    std::error_code ec;
    // A missing path or a directory fails quietly, with no message.
    if (!fs::is_regular_file(path, ec)) {
        return false;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    // The same cap as pack entries is applied before reading, so an oversized file is never
    // loaded. If the size cannot be found, the stream read goes ahead.
    if (!ec && size > Pack::kMaxEntryBytes) {
        Diagnose(path, Format("larger than %llu MiB; not read",
                              static_cast<unsigned long long>(Pack::kMaxEntryBytes >> 20)));
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reading to the end sets eof and fail, so only bad() counts as an error.
    return !in.bad();
}

}  // namespace

std::string EngineImpl::GameFolder() const {
    if (gameDir.empty()) {
        // With no folder set, the game folder is searched for from the executable's folder.
        return WithoutTrailingSlash(FindGameFolder(WithoutTrailingSlash(ExecutableFolder())));
    }
    std::error_code ec;
    const fs::path absolute = fs::absolute(gameDir, ec);
    // If the path cannot be made absolute, the stored folder is used as given.
    return WithoutTrailingSlash(ec ? gameDir : absolute.lexically_normal().string());
}

bool HGE::Resource_AttachPack(const std::string& filename, const std::string& password) {
    std::string error;
    std::unique_ptr<Pack> pack = Pack::Open(filename, password, error);
    if (!pack) {
        Diagnose(filename, error.empty() ? "cannot open the resource pack" : error);
        return false;
    }
    // Packs are searched in the order they were attached, so an entry in an earlier pack wins.
    impl_->packs.push_back(std::move(pack));
    return true;
}

void HGE::Resource_RemoveAllPacks() {
    impl_->packs.clear();
}

bool HGE::Resource_Load(const std::string& name, std::vector<std::uint8_t>& out) {
    if (name.empty()) {
        return false;
    }
    EngineImpl& e = *impl_;
    if (!e.packs.empty()) {
        std::string key = name;
        if (!key.empty() && key.front() == '/') {
            // An absolute path inside the game folder names the pack entry
            // at the same relative place.
            const std::string folder = e.GameFolder() + "/";
            const std::string normal = fs::path(key).lexically_normal().string();
            // With game folder "/g", "/g/tex/a.png" becomes "tex/a.png". An absolute path outside
            // the folder gives an empty key and skips the packs.
            key = normal.rfind(folder, 0) == 0 ? normal.substr(folder.size()) : std::string();
        }
        key = PackKey(key);
        if (!key.empty()) {
            for (const std::unique_ptr<Pack>& pack : e.packs) {
                // A failed Read, for example an entry over the size limit, moves on to the next
                // pack and then to the disk.
                if (pack->Contains(key) && pack->Read(key, out)) {
                    return true;
                }
            }
        }
    }
    // Falls back to the original name, not the pack key.
    return ReadWholeFile(Resource_MakePath(name), out);
}

std::string HGE::Resource_MakePath(const std::string& filename) const {
    if (!filename.empty() && filename.front() == '/') {
        return filename;
    }
    return impl_->GameFolder() + "/" + filename;
}
