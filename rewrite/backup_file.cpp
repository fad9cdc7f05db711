// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup_file.h"

#include "pending_copy.h"

#include <string>

namespace zolt {

std::optional<std::filesystem::path> BackUpFile(const std::filesystem::path& file,
                                                const SaveFile& source) {
    PendingCopy copy(file, source.stream());
    if (!copy.complete()) {
        return std::nullopt;
    }
    for (unsigned suffix = 0;; ++suffix) {
        std::filesystem::path name = file;
        name += suffix == 0 ? ".bak" : ".bak." + std::to_string(suffix);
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
    return PendingCopy(file, source.stream()).complete();
}

} // namespace zolt
