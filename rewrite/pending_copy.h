// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "save_file.h"

#include <cstdio>
#include <filesystem>

namespace zolt {

// A whole copy of an open file, made beside `file` under no name the user
// sees until it is published; what is never published is removed again.
class PendingCopy {
public:
    // Copies `source` from its first byte to its end and puts the copy on
    // disk, with the permission bits of the source (on Windows its read-only
    // attribute) and its access and modification times.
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
