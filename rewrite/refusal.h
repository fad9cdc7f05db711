// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/notice.h"
#include "rewrite/save_fields.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace zolt {

// Why a request was not done, finer than its notice: several kinds share one
// notice (a missing file, a folder and a FIFO are all Notices::NoFile), so
// that a front end can word each its own way.
enum class RefusalKind {
    NoName,       // no file chosen
    Missing,      // nothing by that name, or a name that cannot be looked up
    Folder,       // a folder
    NotRegular,   // a FIFO, a device or a socket
    NoOption,     // no option chosen
    TooSmall,     // shorter than the save block
    Unreadable,   // the open for reading or the read failed
    ReadOnly,     // the file cannot be opened for writing; nothing was written
    Busy,         // another rewrite kept it locked for the whole wait
    LockRefused,  // the file system refuses the lock
    Foreign,      // a value to be overwritten holds no digits
    Changed,      // another program changed the file; nothing was written
    BackupFailed, // the backup could not be made; nothing was written
    WriteUndone,  // the write failed and the old block was put back
    WriteFailed,  // the write failed and could not be undone: the file may be damaged
    NotConfirmed, // the new block was written, but not confirmed on disk
    Replaced,     // rewritten, but the name now names another file
};
inline constexpr int RefusalKindCount = int(RefusalKind::Replaced) + 1;

// A request's refusal or failure: its kind, the system's error where the
// system gave one, the notice that the windows show, the files that the
// failure left behind as it could not remove them (a backup's copy), and for
// Foreign the value that holds no digits. Foreign carries no notice: each
// front end words it its own way, naming the value.
struct Refusal {
    RefusalKind kind;
    Notice notice;
    std::error_code error;
    std::vector<std::filesystem::path> leftovers{};
    std::optional<SaveField> field{};

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

} // namespace zolt
