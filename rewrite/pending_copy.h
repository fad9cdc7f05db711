// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/backup_file.h"
#include "rewrite/save_file.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace zolt {

// A whole copy of an open file, made beside `file` under no name or a
// temporary one until it is published; what is never published is removed.
class PendingCopy {
public:
    // Puts the whole copy on disk with the source's permission bits (on Windows
    // its read-only attribute) and access and modification times; on Linux also
    // its owner and group as far as the process may give them, and its set-id
    // and sticky bits only where it may give both, as cp -p does.
    PendingCopy(const std::filesystem::path& file, const SaveFile& source);
    // Removes what was neither published nor discarded.
    ~PendingCopy();
    PendingCopy(const PendingCopy&) = delete;
    PendingCopy& operator=(const PendingCopy&) = delete;

    // Why the copy is not whole and on disk; none once it is.
    const std::error_code& error() const { return error_; }

    enum class Outcome { Published, NameTaken, Failed };

    // Gives the copy the name, on disk, never replacing a file; why it Failed
    // is noted in `failure`.
    Outcome PublishAs(const std::filesystem::path& name, BackupFailure& failure);

    // Rehearses PublishAs with a second temporary name beside `file`, noting in
    // `failure` what would fail; an unnamed copy (Linux) is left unnamed. The
    // copy stays for Discard.
    void TryPublishing(const std::filesystem::path& file, BackupFailure& failure);

    // Closes the copy and removes its temporary name; what fails is noted.
    void Discard(BackupFailure& failure);

private:
    std::error_code error_;
    int descriptor_ = -1;                 // the open copy, on Linux
    std::filesystem::path temporaryName_; // empty while the copy has no name
    bool linkOnly_ = false;               // Linux: the file system lacks RENAME_NOREPLACE
};

// Hidden on Linux by its first dot. .FILE.bak-XXXXXX where that fits the 255
// bytes (UTF-16 units on Windows) that file systems commonly allow a name, else
// .zolt-backup-XXXXXX, which is then shorter than FILE.bak: a backup whose name
// fits the folder can always be made.
inline std::filesystem::path TemporaryCopyName(const std::filesystem::path& file) {
    constexpr std::size_t LongestName = 255;
    constexpr std::string_view Letters =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    std::string tag;
    for (int letter = 0; letter < 6; ++letter) {
        tag += Letters[pick(random)];
    }
    std::filesystem::path name = ".";
    name += file.filename();
    name += ".bak-" + tag;
    if (name.native().size() > LongestName) {
        name = ".zolt-backup-" + tag;
    }
    return std::filesystem::path(file).replace_filename(name);
}

// The first error is the one the backup reports; every name that could not
// be removed is kept as a leftover.
inline void Note(BackupFailure& failure, const std::error_code& error,
                 const std::filesystem::path& leftover = {}) {
    if (!failure.error) {
        failure.error = error;
    }
    if (!leftover.empty()) {
        failure.leftovers.push_back(leftover);
    }
}

// Whether the system's error says that a file has the name already.
bool NameTaken(const std::error_code& error);

// `create` must refuse a name that is taken, never replace it, and return the
// system's error; a taken name is tried again with another, a hundred times
// at most. Sets `name` only once one is given.
template <class Create>
std::error_code CreateUnderTemporaryName(const std::filesystem::path& file,
                                         std::filesystem::path& name, Create create) {
    std::error_code error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = TemporaryCopyName(file);
        error = create(candidate);
        if (!error) {
            name = std::move(candidate);
            return error;
        }
        if (!NameTaken(error)) {
            return error;
        }
    }
    return error;
}

// Copies the whole stream, wherever it is positioned. `write` returns the
// system's error where not all of a chunk was written; `lastError` gives the
// error of a failed seek or read as the system words it.
template <class Write, class LastError>
std::error_code CopyFromStart(std::FILE* from, Write write, LastError lastError) {
    if (std::fseek(from, 0, SEEK_SET) != 0) {
        return lastError();
    }
    char chunk[64 * 1024];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, from)) {
        if (const std::error_code error = write(chunk, count)) {
            return error;
        }
    }
    return std::ferror(from) ? lastError() : std::error_code();
}

} // namespace zolt
