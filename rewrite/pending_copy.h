// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "save_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <utility>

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
    ~PendingCopy();
    PendingCopy(const PendingCopy&) = delete;
    PendingCopy& operator=(const PendingCopy&) = delete;

    // Whether the copy is whole and on disk.
    bool complete() const { return complete_; }

    enum class Outcome { Published, NameTaken, Failed };

    // Gives the copy the name, on disk, unless a file has that name already.
    Outcome PublishAs(const std::filesystem::path& name);

private:
    bool complete_ = false;
    int descriptor_ = -1;
    std::filesystem::path temporaryName_; // empty while the copy has no name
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

// Creates a file under a temporary name beside `file` with `create`, an
// exclusive create that returns a descriptor, or -1 and errno; a name that
// exists already is tried again with another, a hundred times at most.
// Returns the descriptor and sets `name`, or returns -1.
template <class Create>
int CreateUnderTemporaryName(const std::filesystem::path& file, std::filesystem::path& name,
                             Create create) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = TemporaryCopyName(file);
        const int descriptor = create(candidate);
        if (descriptor >= 0) {
            name = std::move(candidate);
            return descriptor;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

// Copies the stream from its first byte to its end through `write`, which
// takes a chunk and says whether all of it was written.
template <class Write> bool CopyFromStart(std::FILE* from, Write write) {
    if (std::fseek(from, 0, SEEK_SET) != 0) {
        return false;
    }
    char chunk[64 * 1024];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, from)) {
        if (!write(chunk, count)) {
            return false;
        }
    }
    return !std::ferror(from);
}

} // namespace zolt
