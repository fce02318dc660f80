#include "engine/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// Closes a descriptor when it goes out of scope unless it was closed already.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    // Closes now; false when the close reports an error (a write that failed late).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced changes
// nothing about the file being whole, so failures are ignored.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file a chain of symbolic links ends at (path itself when it is none).
std::filesystem::path FollowLinks(const std::filesystem::path& path) {
    std::filesystem::path at = path;
    // As many hops as the kernel follows before it calls it a loop.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(at, ec)) || ec) {
            break;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(at, ec);
        if (ec) {
            break;
        }
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return at;
}

// Temporary files are named ".NAME.PID.XXXXXX", so that a later run can tell
// whether the process that made one is gone.
std::string TemporaryStem(const std::filesystem::path& target) {
    // Built by appending: GCC 12 at -O3 takes "." + string for an
    // overlapping memcpy and reports a false -Wrestrict.
    std::string stem(".");
    stem += target.filename().string();
    stem += '.';
    stem += std::to_string(::getpid());
    return stem;
}

// True when name is one of our temporaries for file name `file` whose
// process is no longer running.
bool IsStaleTemporary(const std::string& name, const std::string& file) {
    const std::string prefix = "." + file + ".";
    if (name.size() <= prefix.size() + 7 || name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    const std::string rest = name.substr(prefix.size());  // "PID.XXXXXX"
    const size_t dot = rest.find('.');
    if (dot == std::string::npos || dot == 0 || rest.size() - dot - 1 != 6 ||
        rest.find_first_not_of("0123456789") != dot) {
        return false;
    }
    const long pid = std::strtol(rest.c_str(), nullptr, 10);
    if (pid <= 0 || pid == ::getpid()) {
        return false;
    }
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

FileRead ReadFileBounded(const std::string& path, size_t maxBytes) {
    FileRead result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            result.status = FileRead::Status::Missing;
        } else {
            result.status = FileRead::Status::Failed;
            result.error = ErrnoText(error);
        }
        return result;
    }
    Descriptor file(fd);
    // One byte past the limit tells whether the file is longer.
    std::string buffer(maxBytes + 1, '\0');
    size_t have = 0;
    while (have < buffer.size()) {
        const ssize_t got = ::read(file.Get(), buffer.data() + have, buffer.size() - have);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            result.status = FileRead::Status::Failed;
            result.error = ErrnoText(errno);
            return result;
        }
        if (got == 0) {
            break;
        }
        have += static_cast<size_t>(got);
    }
    result.cut = have > maxBytes;
    buffer.resize(result.cut ? maxBytes : have);
    result.status = FileRead::Status::Read;
    result.bytes = std::move(buffer);
    return result;
}

std::string WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::filesystem::path target = FollowLinks(path);
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        return "cannot create the folder " + folder.string() + ": " + ec.message();
    }

    std::string temporary = (folder / (TemporaryStem(target) + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return "cannot create a file in " + folder.string() + ": " + ErrnoText(errno);
    }
    Descriptor file(fd);
    const auto fail = [&](const std::string& what) {
        std::string reason = what + ": " + ErrnoText(errno);
        ::unlink(temporary.c_str());
        return reason;
    };
    ::fchmod(file.Get(), 0644);
    if (!WriteAll(file.Get(), bytes)) {
        return fail("cannot write " + temporary);
    }
    if (::fsync(file.Get()) != 0) {
        return fail("cannot flush " + temporary + " to disk");
    }
    if (!file.Close()) {
        return fail("cannot close " + temporary);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return fail("cannot replace " + target.string());
    }
    SyncFolder(folder.string());
    return "";
}

int RemoveStaleTemporaries(const std::string& path) {
    const std::filesystem::path target = FollowLinks(path);
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const std::string file = target.filename().string();
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    int removed = 0;
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsStaleTemporary(name, file) && ::unlink(it->path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

std::string KeepCopy(const std::string& path, const std::string& suffix, std::string& error) {
    for (int attempt = 1; attempt <= 100; ++attempt) {
        std::string copy =
            path + suffix + (attempt == 1 ? std::string() : "-" + std::to_string(attempt));
        // A second name for the same bytes costs nothing; the write that
        // follows gives the save file a new inode, so the copy stays as it is.
        if (::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, copy.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return copy;
        }
        if (errno == EEXIST) {
            continue;
        }
        // No hard links here (another file system, or none at all): copy.
        const FileRead original = ReadFileBounded(path, 64u << 20);
        if (original.status != FileRead::Status::Read) {
            error = "cannot read " + path + ": " +
                    (original.error.empty() ? std::string("no such file") : original.error);
            return "";
        }
        const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            error = "cannot create " + copy + ": " + ErrnoText(errno);
            return "";
        }
        Descriptor file(fd);
        if (!WriteAll(file.Get(), original.bytes) || ::fsync(file.Get()) != 0 || !file.Close()) {
            error = "cannot write " + copy + ": " + ErrnoText(errno);
            ::unlink(copy.c_str());
            return "";
        }
        return copy;
    }
    error = "too many kept copies beside " + path;
    return "";
}
