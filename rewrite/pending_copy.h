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

// A whole copy of an open file, made beside `file` under no name the user
// sees until it is published; what is never published is removed again.
class PendingCopy {
public:
    // Copies `source` from its first byte to its end and puts the copy on
    // disk, with the permission bits of the source (on Windows its read-only
    // attribute) and its access and modification times; on POSIX also with
    // its owner and group, as far as the process may give them, and its
    // set-id and sticky bits only where it may give both, as cp -p does.
    PendingCopy(const std::filesystem::path& file, const SaveFile& source);
    // Removes what was neither published nor discarded.
    ~PendingCopy();
    PendingCopy(const PendingCopy&) = delete;
    PendingCopy& operator=(const PendingCopy&) = delete;

    // The system's error that kept the copy from being whole and on disk;
    // none once it is.
    const std::error_code& error() const { return error_; }

    enum class Outcome { Published, NameTaken, Failed };

    // Gives the copy the name, on disk, unless a file has that name already;
    // what Failed is noted in `failure`.
    Outcome PublishAs(const std::filesystem::path& name, BackupFailure& failure);

    // Takes the step that PublishAs takes, to a second temporary name beside
    // `file`, and removes that name again: where PublishAs could not publish
    // the copy, what failed is noted in `failure`. Leaves the copy to Discard.
    void TryPublishing(const std::filesystem::path& file, BackupFailure& failure);

    // Closes the copy and removes its temporary name, if it has one; what
    // failed is noted in `failure`.
    void Discard(BackupFailure& failure);

private:
    std::error_code error_;
    int descriptor_ = -1;                 // the open copy, on POSIX
    std::filesystem::path temporaryName_; // empty while the copy has no name
    bool linkOnly_ = false;               // the file system has no rename that replaces nothing
};

// A temporary name beside `file` for a copy that cannot be made under no
// name, hidden on POSIX by its first dot: .FILE.bak-XXXXXX (six random
// letters and digits) where that fits in the 255 characters (bytes on POSIX,
// UTF-16 units on Windows) that file systems commonly take in a name; else
// the shorter .zolt-backup-XXXXXX, never longer than FILE.bak then, so that
// a backup whose name fits the folder can always be made.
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

// Notes a step's failure: the first error is the backup's, and each name
// that could not be removed is left.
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

// Gives something a temporary name beside `file` with `create`, which makes
// it under the name it is given only where no file has that name, and
// returns the system's error; a name that is taken is tried again with
// another, a hundred times at most. Sets `name` once one is given.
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

// Copies the stream from its first byte to its end through `write`, which
// takes a chunk and returns the system's error where not all of it was
// written; `lastError` gives the system's error of a failed seek or read.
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
