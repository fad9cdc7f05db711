// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup_file.h"

#include "pending_copy.h"

#include <string>
#include <system_error>

namespace zolt {
namespace {

// The names a backup tries in turn: FILE.bak, then FILE.bak.1, FILE.bak.2...
std::filesystem::path BackupName(const std::filesystem::path& file, unsigned suffix) {
    std::filesystem::path name = file;
    name += suffix == 0 ? ".bak" : ".bak." + std::to_string(suffix);
    return name;
}

} // namespace

std::optional<std::filesystem::path> BackUpFile(const std::filesystem::path& file,
                                                const SaveFile& source) {
    PendingCopy copy(file, source);
    if (!copy.complete()) {
        return std::nullopt;
    }
    for (unsigned suffix = 0;; ++suffix) {
        std::filesystem::path name = BackupName(file, suffix);
        switch (copy.PublishAs(name)) {
        case PendingCopy::Outcome::Published:
            return name;
        case PendingCopy::Outcome::NameTaken:
            continue;
        case PendingCopy::Outcome::Failed:
            return std::nullopt;
        }
    }
}

bool CanBackUpFile(const std::filesystem::path& file, const SaveFile& source) {
    if (!PendingCopy(file, source).complete()) {
        return false;
    }
    // The first free name is the one BackUpFile would give the copy; a name
    // that cannot be looked up (too long for the folder, say) it could not
    // give either.
    for (unsigned suffix = 0;; ++suffix) {
        std::error_code error;
        const auto type = std::filesystem::symlink_status(BackupName(file, suffix), error).type();
        if (type == std::filesystem::file_type::not_found) {
            return true;
        }
        if (error) {
            return false;
        }
    }
}

} // namespace zolt
