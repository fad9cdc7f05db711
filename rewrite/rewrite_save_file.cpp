// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/rewrite_save_file.h"

#include "rewrite/save_file.h"
#include "rewrite/save_rewrite.h"

namespace zolt {

// Runs whole operations on a save by name: the rewrite chains OpenForRewrite into Committed, the
// read opens, locks and copies the block.
Notice RewriteSaveFile(const std::filesystem::path& fileName, const RewriteOptions& options) {
    return Committed(OpenForRewrite(fileName, options));
}

std::optional<Refusal> ReadSaveFile(const std::filesystem::path& fileName, SaveBlock& block) {
    if (fileName.empty()) {
        return Refusal{RefusalKind::NoName, Notices::NoFile, {}};
    }
    SaveFile file;
    if (auto refusal = file.Open(fileName, SaveAccess::Read)) {
        return refusal;
    }
    // The lock lasts through the read; `file` closes as it leaves scope.
    return file.ReadBlock(block);
}

} // namespace zolt
