#pragma once

#include "notice.h"
#include "patch_table.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace zolt {

// Rewrites the save block of the named file in place through SaveBuffer and
// returns what to tell the user. Notices::Done only when the patched block is
// written, flushed to disk and the file closed; every other notice leaves the
// file byte for byte as it was, except WriteFailed, which is given once the
// write has begun.
Notice RewriteSaveFile(const std::filesystem::path& fileName, const RewriteOptions& options);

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

// What RewriteSaveFile would change in the file, found by the same tests and
// read; opens the file for reading only and leaves SaveBuffer alone.
RewritePreview PreviewSaveFile(const std::filesystem::path& fileName,
                               const RewriteOptions& options);

} // namespace zolt
