// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notice.h"
#include "save_block.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

namespace zolt {

enum class SaveAccess { Read, Update };

// One save file, opened once by name and then used only through that open
// stream, so that the name cannot be swapped for something else between the
// checks and the read or write.
class SaveFile {
public:
    // How long Open waits for another rewrite of the same file to finish.
    static constexpr std::chrono::seconds LockWait{5};

    // Opens the file for `access` without blocking or taking a terminal, and
    // takes its advisory lock (exclusive for Update, shared for Read).
    // Anything but a regular file (links followed) is Notices::NoFile, closed
    // unread; a regular file that does not open so is OpenFailed; one that
    // stays locked for LockWait is Busy.
    std::optional<Notice> Open(const std::filesystem::path& name, SaveAccess access);

    // Reads bytes 0 to 3013 into the block, and not a byte more: TooSmall when
    // the file is shorter, ReadFailed when the read fails.
    std::optional<Notice> ReadBlock(SaveBlock& block);

    // Writes the block over bytes 0 to 3013 and puts it on disk; false when
    // any step fails.
    bool WriteBlock(const SaveBlock& block);

    // Closes the file, which releases its lock; false when the close fails.
    bool Close();

    // The open stream, unbuffered; positioned anywhere.
    std::FILE* stream() const { return stream_.get(); }

private:
    struct StreamCloser {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };
    std::unique_ptr<std::FILE, StreamCloser> stream_;
};

} // namespace zolt
