// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite_save_file.h"

#include <system_error>

namespace zolt {
namespace {

// The checks that need no open, in the order of their notices. A request
// with no option opens nothing, so only then is the name looked at apart
// from the open.
std::optional<Notice> CheckRequest(const std::filesystem::path& fileName,
                                   const RewriteOptions& options) {
    if (fileName.empty()) {
        return Notices::NoFile;
    }
    if (options.none()) {
        std::error_code ignored;
        return std::filesystem::is_regular_file(fileName, ignored) ? Notices::NoOption
                                                                   : Notices::NoFile;
    }
    return std::nullopt;
}

// What the rewrite and the dry run have in common: the checks, the open for
// update (which opens nothing for writing yet), the read into `block` and the
// hook; a notice when any refuses.
std::optional<Notice> OpenAndRead(const std::filesystem::path& fileName,
                                  const RewriteOptions& options, const BeforeWrite& beforeWrite,
                                  SaveFile& file, SaveBlock& block) {
    if (auto refusal = CheckRequest(fileName, options)) {
        return refusal;
    }
    if (auto refusal = file.Open(fileName, SaveAccess::Update)) {
        return refusal;
    }
    if (auto refusal = file.ReadBlock(block)) {
        return refusal;
    }
    return beforeWrite ? beforeWrite(block, file) : std::nullopt;
}

} // namespace

Notice RewriteSaveFile(const std::filesystem::path& fileName, const RewriteOptions& options,
                       const BeforeWrite& beforeWrite) {
    SaveFile file;
    if (auto refusal = OpenAndRead(fileName, options, beforeWrite, file, SaveBuffer)) {
        return *refusal;
    }
    PatchSaveBlock(SaveBuffer, options);
    bool written = file.WriteBlock(SaveBuffer);
    written = file.Close() && written;
    return written ? Notices::Done : Notices::WriteFailed;
}

RewritePreview PreviewSaveFile(const std::filesystem::path& fileName, const RewriteOptions& options,
                               const BeforeWrite& beforeWrite) {
    // Opened as for the rewrite, so that what it would refuse is refused here.
    SaveFile file;
    SaveBlock before{};
    if (auto refusal = OpenAndRead(fileName, options, beforeWrite, file, before)) {
        return {refusal, {}};
    }
    SaveBlock after = before;
    PatchSaveBlock(after, options);

    RewritePreview preview;
    for (std::size_t offset = 0; offset < SaveBlockSize; ++offset) {
        if (before[offset] != after[offset]) {
            preview.changes.push_back({offset, before[offset], after[offset]});
        }
    }
    return preview;
}

std::optional<Notice> ReadSaveFile(const std::filesystem::path& fileName, SaveBlock& block) {
    if (fileName.empty()) {
        return Notices::NoFile;
    }
    SaveFile file;
    if (auto refusal = file.Open(fileName, SaveAccess::Read)) {
        return refusal;
    }
    return file.ReadBlock(block);
}

} // namespace zolt
