// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/refusal.h"
#include "rewrite/save_block.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace zolt {

enum class SaveAccess { Read, Update };

// The refusal of a name that names no regular file, by the type that
// std::filesystem::status found: Missing (with `error`, the system's answer
// to the look-up), Folder or NotRegular, each with Notices::NoFile.
Refusal NotAFile(std::filesystem::file_type type, std::error_code error);

// The refusal of a name that the system would not open even to look at it,
// with `error`, its answer: Unreadable with Notices::OpenFailed when the name
// names a regular file all the same (a folder without search permission on
// the way, say), else as NotAFile.
Refusal LookUpFailed(const std::filesystem::path& name, std::error_code error);

// One save file, looked at once by name and then used only through what that
// gave, so that the name cannot be swapped for something else between the
// checks and the read or write.
class SaveFile {
public:
    // How long Open waits, unless told otherwise, for another rewrite of the
    // same file to finish.
    static constexpr std::chrono::seconds LockWait{5};

    SaveFile() = default;
    SaveFile(SaveFile&& other) noexcept;
    SaveFile& operator=(SaveFile&& other) noexcept;
    ~SaveFile();

    // Finds what the name is without opening it for reading or writing, so
    // that a FIFO or a device is left alone, and anything but a regular file
    // (links followed) is refused as Missing, Folder or NotRegular. A regular
    // file is opened for reading and takes its lock (exclusive for Update,
    // shared for Read). For Update it must be writable, which is asked of the
    // system and not found out by opening it for writing, where an overlay
    // file system would copy it up and watchers would see a write (on
    // Windows, where opening changes nothing, it is opened for update at
    // once). A file that does not open so is Unreadable, one that is not
    // writable ReadOnly; one that stays locked for `lockWait` is Busy; one
    // whose lock the file system refuses (as a network file system without
    // its lock service does) is LockRefused.
    std::optional<Refusal> Open(const std::filesystem::path& name, SaveAccess access,
                                std::chrono::milliseconds lockWait = LockWait);

    // Reads bytes 0 to 3013 into the block, and not a byte more: TooSmall when
    // the file is shorter, Unreadable when the read fails.
    std::optional<Refusal> ReadBlock(SaveBlock& block);

    // Opens the same file for writing, where Open did not, writing nothing:
    // ReadOnly when the system refuses (a running program, for one, or a
    // sandbox that refuses writes at open, which no question beforehand
    // foresees).
    std::optional<Refusal> OpenForWriting();

    // Whether the name, looked up again, still names this open file (links
    // followed, as Open follows them): another program may have renamed
    // another file over it, or removed it. The system's error when it cannot
    // say, for a reason other than that.
    struct NameCheck {
        bool same;
        std::error_code error;
    };
    NameCheck NamedBy(const std::filesystem::path& name) const;

    // Writes the block over bytes 0 to 3013 through the open for writing,
    // completing short and interrupted writes; the system's error when it
    // fails, and `written` how many bytes reached the file all the same.
    std::error_code WriteBlock(const SaveBlock& block, std::size_t& written);

    // Puts what was written on disk.
    std::error_code Sync();

    // The file's length now, as the open file has it; nothing when the system
    // cannot say.
    std::optional<std::uintmax_t> Length() const;

    // Closes the file, which releases its lock; the system's error when the
    // close fails.
    std::error_code Close();

    // The open stream, unbuffered; positioned anywhere.
    std::FILE* stream() const { return stream_.get(); }

#ifndef _WIN32
    // The file as Open found it, before anything read it (a read may move its
    // access time on): the owner, group, permission bits and times that a
    // copy keeps.
    const struct statx& status() const {
        return status_;
    }
#endif

private:
    struct StreamCloser {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };
    std::unique_ptr<std::FILE, StreamCloser> stream_;
#ifndef _WIN32
    int writer_ = -1; // open for writing from OpenForWriting until Close
    struct statx status_ {};
#endif
};

} // namespace zolt
