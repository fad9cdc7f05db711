// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/rewrite_save_file.h"

#include "rewrite/save_file.h"
#include "rewrite/save_rewrite.h"

#include <variant>

namespace zolt {

Notice RewriteSaveFile(const std::filesystem::path& fileName, const RewriteOptions& options) {
    auto opened = OpenForRewrite(fileName, options);
    if (const auto* refusal = std::get_if<Refusal>(&opened)) {
        return refusal->notice;
    }
    return std::get<SaveRewrite>(std::move(opened)).Commit().notice();
}

std::optional<Refusal> ReadSaveFile(const std::filesystem::path& fileName, SaveBlock& block) {
    if (fileName.empty()) {
        return Refusal{RefusalKind::NoName, Notices::NoFile, {}};
    }
    SaveFile file;
    if (auto refusal = file.Open(fileName, SaveAccess::Read)) {
        return refusal;
    }
    return file.ReadBlock(block);
}

} // namespace zolt
