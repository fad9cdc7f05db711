// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/save_file.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <variant>
#include <vector>

namespace zolt {

// Why a backup was not made: the system's error of the first step that
// failed, and the names of the copy that could not be removed, which are
// left.
struct BackupFailure {
    std::error_code error;
    std::vector<std::filesystem::path> leftovers{};

    friend bool operator==(const BackupFailure&, const BackupFailure&) = default;
};

// Copies the whole of the open save, named `file`, to FILE.bak, or to the
// first free FILE.bak.N when that exists, never replacing a file; the copy
// keeps the save's permission bits (on Windows its read-only attribute), its
// access and modification times and, on POSIX, its owner and group as far as
// the process may give them, as `cp -p` does (PendingCopy says how). The copy
// is made under no name, or a temporary one, and takes its backup name only
// once every byte is on disk, so that a backup name always holds a whole
// copy; the folder is on disk with that name before this returns. Returns
// that name; or why not, with nothing left behind but the leftovers it names.
std::variant<std::filesystem::path, BackupFailure> BackUpFile(const std::filesystem::path& file,
                                                              const SaveFile& source);

// Makes the copy that BackUpFile would make and puts it on disk, gives it a
// temporary name as BackUpFile would give it the backup's, then removes it,
// and finds the name BackUpFile would give it: nothing where BackUpFile would
// have a whole copy and a name for it, else why not. Leaves nothing behind
// but the leftovers that a failure names.
std::optional<BackupFailure> CanBackUpFile(const std::filesystem::path& file,
                                           const SaveFile& source);

} // namespace zolt
