// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "save_file.h"

#include <filesystem>
#include <optional>

namespace zolt {

// Copies the whole of the open save, named `file`, to FILE.bak, or to the
// first free FILE.bak.N when that exists, never replacing a file; the copy
// keeps the save's permission bits (on Windows its read-only attribute), its
// access and modification times and, on POSIX, its owner and group as far as
// the process may give them, as `cp -p` does (PendingCopy says how). The copy
// is made under no name, or a temporary one, and takes its backup name only
// once every byte is on disk, so that a backup name always holds a whole
// copy. Returns that name; nothing, and nothing left behind, when any step
// fails.
std::optional<std::filesystem::path> BackUpFile(const std::filesystem::path& file,
                                                const SaveFile& source);

// Makes the copy that BackUpFile would make and puts it on disk, but gives it
// no name and discards it, and finds the name BackUpFile would give it:
// whether BackUpFile would have a whole copy and a name for it. Leaves
// nothing behind.
bool CanBackUpFile(const std::filesystem::path& file, const SaveFile& source);

} // namespace zolt
