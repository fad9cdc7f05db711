// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/notice.h"
#include "rewrite/save_fields.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace zolt {

// Finer than the notices (Missing, Folder and NotRegular all give NoFile), so
// that a front end can word each its own way.
enum class RefusalKind {
    NoName,       // no file chosen
    Missing,      // nothing by that name, or a name that cannot be looked up
    Folder,       // a folder
    NotRegular,   // a FIFO, a device or a socket
    NoOption,     // no option chosen
    TooSmall,     // shorter than the save block
    Unreadable,   // the open for reading, a read or a new look-up of the name failed
    ReadOnly,     // the file cannot be opened for writing; nothing was written
    Busy,         // locked (on Windows, or held open) by another program for the whole wait
    LockRefused,  // the file system refuses the lock
    Foreign,      // a value to be overwritten is not all digits
    Changed,      // another program changed, replaced or removed the file; nothing was written
    BackupFailed, // the backup could not be made; nothing was written
    WriteUndone,  // the write failed and the file holds its old block
    WriteFailed,  // the write failed and could not be undone: the file may be damaged
    NotConfirmed, // the new block was written, but not confirmed on disk
    Replaced,     // rewritten, but the name now names another file
};
inline constexpr int RefusalKindCount = int(RefusalKind::Replaced) + 1;

// `error` is the system's, where it gave one; `leftovers` are files that the
// failure could not remove (a backup's copy). Foreign carries no notice but
// its `field`: each front end words it its own way, naming the value.
struct Refusal {
    RefusalKind kind;
    Notice notice;
    std::error_code error;
    std::vector<std::filesystem::path> leftovers{};
    std::optional<SaveField> field{};

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

} // namespace zolt
