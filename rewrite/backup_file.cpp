// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/backup_file.h"

#include "rewrite/pending_copy.h"

#include <string>

namespace zolt {
namespace {

// The names a backup tries in turn: FILE.bak, then FILE.bak.1, FILE.bak.2...
std::filesystem::path BackupName(const std::filesystem::path& file, unsigned suffix) {
    std::filesystem::path name = file;
    name += suffix == 0 ? ".bak" : ".bak." + std::to_string(suffix);
    return name;
}

} // namespace

std::variant<std::filesystem::path, BackupFailure> BackUpFile(const std::filesystem::path& file,
                                                              const SaveFile& source) {
    PendingCopy copy(file, source);
    BackupFailure failure{copy.error()};
    for (unsigned suffix = 0; !failure.error; ++suffix) {
        std::filesystem::path name = BackupName(file, suffix);
        if (copy.PublishAs(name, failure) == PendingCopy::Outcome::Published) {
            return name;
        }
    }
    copy.Discard(failure);
    return failure;
}

std::optional<BackupFailure> CanBackUpFile(const std::filesystem::path& file,
                                           const SaveFile& source) {
    PendingCopy copy(file, source);
    BackupFailure failure{copy.error()};
    if (!failure.error) {
        copy.TryPublishing(file, failure);
    }
    copy.Discard(failure);
    if (failure.error) {
        return failure;
    }
    // A name that cannot be looked up (too long for the folder, say) is one
    // that BackUpFile could not give either.
    for (unsigned suffix = 0;; ++suffix) {
        std::error_code error;
        const auto type = std::filesystem::symlink_status(BackupName(file, suffix), error).type();
        if (type == std::filesystem::file_type::not_found) {
            return std::nullopt;
        }
        if (error) {
            return BackupFailure{error};
        }
    }
}

} // namespace zolt
