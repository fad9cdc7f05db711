// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notice.h"
#include "patch_table.h"
#include "save_file.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace zolt {

// Called once every check has passed and the block is read, with the file
// still open and locked; a notice refuses the request before anything is
// written.
using BeforeWrite = std::function<std::optional<Notice>(const SaveBlock& block, SaveFile& file)>;

// Rewrites the save block of the named file in place through SaveBuffer and
// returns what to tell the user. Notices::Done only when the patched block is
// written, flushed to disk and the file closed; every other notice leaves the
// file byte for byte as it was, except WriteFailed, which is given once the
// write has begun. The name is looked up once, the file is opened for
// writing only once the hook has let the request pass, and it is locked
// against another rewrite from the first open to the close.
Notice RewriteSaveFile(const std::filesystem::path& fileName, const RewriteOptions& options,
                       const BeforeWrite& beforeWrite = {});

struct ByteChange {
    std::size_t offset;
    unsigned char before;
    unsigned char after;

    friend bool operator==(const ByteChange&, const ByteChange&) = default;
};

struct RewritePreview {
    std::optional<Notice> refusal; // set when RewriteSaveFile would not write
    std::vector<ByteChange> changes;
};

// What RewriteSaveFile would change in the file, found by the same checks,
// the same open for update, the same read and the same hook; opens nothing
// for writing, writes nothing and leaves SaveBuffer alone.
RewritePreview PreviewSaveFile(const std::filesystem::path& fileName, const RewriteOptions& options,
                               const BeforeWrite& beforeWrite = {});

// Reads the save block of the named file into `block` through the same single
// checked open as a rewrite, but for reading only: the notices of a rewrite's
// refusals (all but NoOption), or nothing once the block is read.
std::optional<Notice> ReadSaveFile(const std::filesystem::path& fileName, SaveBlock& block);

} // namespace zolt
