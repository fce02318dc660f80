/*
 * Reads and writes resource packs as zip archives whose entries are AES-256 encrypted, through
 * libzip. Pack::Open checks that the file exists and opens it read-only with a consistency check.
 * It then sets the one password for every entry and opens one encrypted entry, so a wrong password
 * fails at once. Finally it hands the archive to ZipPack, which owns it until destroyed.
 * ZipPack::Read finds entries by name and inflates them under a byte cap, reporting failures
 * through Diagnose with the pack's path. WritePack checks the names, sorts the entries by name and
 * writes them all encrypted with the same password and a fixed modification time.
 */
#include "engine/pack.h"

#include "engine/diagnostic.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace {

// Every entry gets this modification time (2000-01-01 12:00), so that two
// builds of the same files differ only in their encryption salts.
constexpr std::time_t kEntryTime = 946728000;

// Turns a libzip error code, as zip_open reports it, into its message; the zip_error_t is set up
// and finished here, so nothing of it outlives the call.
std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

class ZipPack : public Pack {
public:
    ZipPack(zip_t* archive, std::string path, std::uint64_t maxEntryBytes)
        : archive_(archive), path_(std::move(path)), maxEntryBytes_(maxEntryBytes) {}
    // The pack owns the archive handle; zip_discard closes it without writing anything back.
    ~ZipPack() override { zip_discard(archive_); }

    // Returns false both for a name the pack lacks, silently, and for a read that fails, with a
    // report; out is replaced only after the whole entry was read, so on false it keeps what it
    // held.
    bool Read(const std::string& name, std::vector<std::uint8_t>& out) override {
        // With no flags the lookup matches the stored name exactly, case included.
        zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
        if (index < 0) {
            return false;
        }
        zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
        if (file == nullptr) {
            Complain(name, zip_strerror(archive_));
            return false;
        }
        std::vector<std::uint8_t> data;
        zip_stat_t stat;
        if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) == 0 &&
            (stat.valid & ZIP_STAT_SIZE) != 0) {
            // The declared size is checked before a byte is inflated: with a 1 MiB cap, an entry
            // declaring 2 MiB is refused at once.
            if (stat.size > maxEntryBytes_) {
                zip_fclose(file);
                Complain(name, TooLarge().c_str());
                return false;
            }
            // The size comes from the archive, so it only sizes the first
            // allocation; the bytes inflated are counted below.
            data.reserve(stat.size);
        }
        std::uint8_t buffer[16384];
        bool ok = true;
        for (;;) {
            zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
            if (got < 0) {
                // Also where a damaged AES entry ends up: its HMAC does not match.
                Complain(name, zip_file_strerror(file));
                ok = false;
                break;
            }
            if (got == 0) {
                break;
            }
            // The check comes before appending, so data never grows past maxEntryBytes_; an entry
            // of exactly the cap is still accepted.
            if (data.size() + static_cast<std::uint64_t>(got) > maxEntryBytes_) {
                // The archive understated the size.
                Complain(name, TooLarge().c_str());
                ok = false;
                break;
            }
            data.insert(data.end(), buffer, buffer + got);
        }
        zip_fclose(file);
        if (ok) {
            out = std::move(data);
        }
        return ok;
    }

    bool Contains(const std::string& name) const override {
        return zip_name_locate(archive_, name.c_str(), 0) >= 0;
    }

private:
    // Caps of 1 MiB or more are shown in whole MiB, rounded down, so 50331648 bytes reads "larger
    // than 48 MiB"; smaller caps are shown in bytes.
    std::string TooLarge() const {
        return "larger than " +
               (maxEntryBytes_ >= (1u << 20) ? std::to_string(maxEntryBytes_ >> 20) + " MiB"
                                             : std::to_string(maxEntryBytes_) + " bytes") +
               "; not read";
    }
    void Complain(const std::string& name, const char* why) const {
        Diagnose(path_, "cannot read " + name + " (" + why + ")");
    }

    zip_t* archive_;
    std::string path_;
    std::uint64_t maxEntryBytes_;
};

}  // namespace

std::unique_ptr<Pack> Pack::Open(const std::string& path, const std::string& password,
                                 std::string& error, std::uint64_t maxEntryBytes) {
    // With the error_code overload, exists does not throw; a path that cannot be checked counts as
    // missing.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        error = path + ": no such file";
        return nullptr;
    }
    int code = 0;
    // ZIP_CHECKCONS makes the open fail on an inconsistent archive; failures to open or read the
    // file are reported apart from a malformed archive.
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (archive == nullptr) {
        if (code == ZIP_ER_OPEN || code == ZIP_ER_READ) {
            error = path + ": cannot open (" + ZipErrorText(code) + ")";
        } else {
            error = path + ": not a valid archive (" + ZipErrorText(code) + ")";
        }
        return nullptr;
    }
    if (zip_set_default_password(archive, password.c_str()) != 0) {
        error = path + ": " + zip_strerror(archive);
        zip_discard(archive);
        return nullptr;
    }
    // Opening an encrypted entry checks the password against the entry's
    // verifier; one entry is enough, as the packer uses one password.
    zip_int64_t count = zip_get_num_entries(archive, 0);
    zip_int64_t probe = -1;
    for (zip_int64_t i = 0; i < count && probe < 0; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) == 0 &&
            (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 &&
            stat.encryption_method != ZIP_EM_NONE) {
            probe = i;
        }
    }
    if (probe >= 0) {
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(probe), 0);
        if (file == nullptr) {
            int why = zip_error_code_zip(zip_get_error(archive));
            // An empty password is reported as wrong whatever code libzip gives, since opening the
            // encrypted entry failed without one.
            if (why == ZIP_ER_WRONGPASSWD || password.empty()) {
                error = path + ": wrong password";
            } else {
                error = path + ": not a valid archive (" + zip_strerror(archive) + ")";
            }
            zip_discard(archive);
            return nullptr;
        }
        zip_fclose(file);
    }
    return std::make_unique<ZipPack>(archive, path, maxEntryBytes);
}

// Every check runs before the archive is created; after that, each failure discards the archive
// without writing it and sets error.
bool WritePack(const std::string& path, const std::string& password,
               const std::vector<PackEntry>& entries, std::string& error) {
    if (entries.empty()) {
        // libzip removes an archive left with no entries instead of writing it.
        error = path + ": nothing to pack";
        return false;
    }
    if (password.empty()) {
        error = path + ": the password is empty";
        return false;
    }
    if (!zip_encryption_method_supported(ZIP_EM_AES_256, 1)) {
        error = path + ": this libzip cannot write AES-256 entries";
        return false;
    }
    // Sorting pointers leaves the caller's vector unchanged and writes the entries in name order:
    // "b", "a" are written as "a", "b". Duplicates end up side by side, so one pass finds them.
    std::vector<const PackEntry*> sorted;
    for (const PackEntry& entry : entries) {
        sorted.push_back(&entry);
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const PackEntry* a, const PackEntry* b) { return a->name < b->name; });
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i]->name.empty()) {
            error = path + ": an entry has no name";
            return false;
        }
        if (i > 0 && sorted[i]->name == sorted[i - 1]->name) {
            error = path + ": entry " + sorted[i]->name + " given twice";
            return false;
        }
    }

    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr) {
        error = path + ": cannot create (" + ZipErrorText(code) + ")";
        return false;
    }
    for (const PackEntry* entry : sorted) {
        // The buffers stay alive until zip_close, which reads them.
        zip_source_t* source =
            zip_source_buffer(archive, entry->data.data(), entry->data.size(), 0);
        zip_int64_t index = -1;
        if (source != nullptr) {
            index = zip_file_add(archive, entry->name.c_str(), source, ZIP_FL_ENC_UTF_8);
            if (index < 0) {
                // A source that zip_file_add refused still belongs to the caller and is freed
                // here.
                zip_source_free(source);
            }
        }
        // The steps short-circuit in order. Only entries marked stored switch to no compression,
        // the rest keep the default. Then every entry gets the same password and kEntryTime.
        bool ok =
            index >= 0 &&
            (!entry->stored || zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                                        ZIP_CM_STORE, 0) == 0) &&
            zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256,
                                    password.c_str()) == 0 &&
            zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0) == 0;
        if (!ok) {
            error = path + ": cannot add " + entry->name + " (" + zip_strerror(archive) + ")";
            zip_discard(archive);
            return false;
        }
    }
    // zip_close does the compressing, encrypting and writing, so most write errors appear only
    // here; on failure the archive is still open and is discarded.
    if (zip_close(archive) != 0) {
        error = path + ": cannot write (" + zip_strerror(archive) + ")";
        zip_discard(archive);
        return false;
    }
    return true;
}
