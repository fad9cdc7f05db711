// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_file.h"

#include <cerrno>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolt {
namespace {

// Waits for the lock by polling, so that the wait has an end. A file system
// without advisory locks is used unlocked, as it was before locks were taken.
bool LockWithin(int descriptor, SaveAccess access) {
    const int operation = (access == SaveAccess::Update ? LOCK_EX : LOCK_SH) | LOCK_NB;
    const auto deadline = std::chrono::steady_clock::now() + SaveFile::LockWait;
    while (flock(descriptor, operation) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace

std::optional<Notice> SaveFile::Open(const std::filesystem::path& name, SaveAccess access) {
    const int mode = access == SaveAccess::Update ? O_RDWR : O_RDONLY;
    // O_NONBLOCK keeps a FIFO from blocking the open; it does nothing to the
    // reads and writes of a regular file, so it stays set.
    const int descriptor = ::open(name.c_str(), mode | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        // What is no regular file is "no file", whatever made the open fail.
        std::error_code ignored;
        return std::filesystem::is_regular_file(name, ignored) ? Notices::OpenFailed
                                                               : Notices::NoFile;
    }
    struct stat status;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return Notices::NoFile;
    }
    if (!LockWithin(descriptor, access)) {
        ::close(descriptor);
        return Notices::Busy;
    }
    stream_.reset(fdopen(descriptor, access == SaveAccess::Update ? "rb+" : "rb"));
    if (!stream_) {
        ::close(descriptor);
        return Notices::OpenFailed;
    }
    // Unbuffered, the stream reads and writes the block and not a byte more.
    std::setvbuf(stream(), nullptr, _IONBF, 0);
    return std::nullopt;
}

// pread and pwrite need no seek first and leave the stream's position alone;
// the stream is unbuffered, so it holds no bytes of its own to get in the way.
std::optional<Notice> SaveFile::ReadBlock(SaveBlock& block) {
    const int descriptor = fileno(stream());
    for (std::size_t done = 0; done < SaveBlockSize;) {
        const ssize_t count =
            ::pread(descriptor, block.data() + done, SaveBlockSize - done, off_t(done));
        if (count < 0) {
            return Notices::ReadFailed;
        }
        if (count == 0) {
            return Notices::TooSmall;
        }
        done += std::size_t(count);
    }
    return std::nullopt;
}

bool SaveFile::WriteBlock(const SaveBlock& block) {
    const int descriptor = fileno(stream());
    for (std::size_t done = 0; done < SaveBlockSize;) {
        const ssize_t count =
            ::pwrite(descriptor, block.data() + done, SaveBlockSize - done, off_t(done));
        if (count <= 0) {
            return false;
        }
        done += std::size_t(count);
    }
    return ::fsync(descriptor) == 0;
}

} // namespace zolt
