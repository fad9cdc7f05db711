// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notice.h"
#include "save_block.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace zolt {

enum class SaveAccess { Read, Update };

// One save file, looked at once by name and then used only through what that
// gave, so that the name cannot be swapped for something else between the
// checks and the read or write.
class SaveFile {
public:
    // How long Open waits for another rewrite of the same file to finish.
    static constexpr std::chrono::seconds LockWait{5};

    // Finds what the name is without opening it for reading or writing, so
    // that a FIFO or a device is left alone, and anything but a regular file
    // (links followed) is Notices::NoFile. A regular file is opened for
    // reading and takes its lock (exclusive for Update, shared for Read).
    // For Update it must be writable, which is asked of the system and not
    // found out by opening it for writing, where an overlay file system would
    // copy it up and watchers would see a write (on Windows, where opening
    // changes nothing, it is opened for update at once). A file that does not
    // open so, or is not writable, is OpenFailed; one that stays locked for
    // LockWait is Busy; one whose lock the file system refuses (as a network
    // file system without its lock service does) is LockFailed.
    std::optional<Notice> Open(const std::filesystem::path& name, SaveAccess access);

    // Reads bytes 0 to 3013 into the block, and not a byte more: TooSmall when
    // the file is shorter, ReadFailed when the read fails.
    std::optional<Notice> ReadBlock(SaveBlock& block);

    // Writes the block over bytes 0 to 3013 of the same file, opened for
    // writing only now where Open did not, and puts it on disk; false when
    // any step fails.
    bool WriteBlock(const SaveBlock& block);

    // Closes the file, which releases its lock; false when the close fails.
    bool Close();

    // The open stream, unbuffered; positioned anywhere.
    std::FILE* stream() const { return stream_.get(); }

#ifndef _WIN32
    // The file as Open found it, before anything read it (a read may move its
    // access time on): the permission bits and times that a copy keeps.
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
    struct statx status_ {};
#endif
};

} // namespace zolt
