// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/save_file.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <variant>
#include <vector>

namespace zolt {

// The system's error of the first step that failed, and the names of the copy
// that could not be removed and are left behind.
struct BackupFailure {
    std::error_code error;
    std::vector<std::filesystem::path> leftovers{};

    friend bool operator==(const BackupFailure&, const BackupFailure&) = default;
};

// Copies the open save to FILE.bak, or the first free FILE.bak.N, never
// replacing a file, keeping what `cp -p` keeps (PendingCopy says what). The
// copy takes that name only once every byte is on disk, so that a backup name
// always holds a whole copy, and the name is on disk before this returns.
// Returns the name, or why not, leaving nothing behind but the leftovers named.
std::variant<std::filesystem::path, BackupFailure> BackUpFile(const std::filesystem::path& file,
                                                              const SaveFile& source);

// Rehearses BackUpFile without leaving a backup: makes the copy, names it as
// BackUpFile would (an unnamed copy on Linux stays unnamed), removes it and
// looks for a free backup name. Nothing where BackUpFile should succeed, else
// why not; leaves nothing behind but the leftovers named.
std::optional<BackupFailure> CanBackUpFile(const std::filesystem::path& file,
                                           const SaveFile& source);

} // namespace zolt
