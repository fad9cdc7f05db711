// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_file.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolt {
namespace {

// The name under which the system opens an open file again: the same file,
// whatever has become of its own name since.
std::string ReopenName(int descriptor) {
    return "/proc/self/fd/" + std::to_string(descriptor);
}

// Waits for the lock by polling, so that the wait has an end. A lock that the
// file system refuses is a refusal too: unlocked, two rewrites at once would
// lose one's change.
std::optional<Notice> LockWithin(int descriptor, SaveAccess access) {
    const int operation = (access == SaveAccess::Update ? LOCK_EX : LOCK_SH) | LOCK_NB;
    const auto deadline = std::chrono::steady_clock::now() + SaveFile::LockWait;
    while (flock(descriptor, operation) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return Notices::LockFailed;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return Notices::Busy;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

// Whether the file would open for reading and writing, as the permissions,
// a read-only file system and an immutable file decide (all of which
// faccessat answers), and an append-only file (which it does not). Asked of
// the descriptor itself where the system can (Linux 5.8 on), else of its
// name under /proc, which costs a longer look-up.
bool WouldOpenForUpdate(int path, const struct statx& status) {
    if (status.stx_attributes & STATX_ATTR_APPEND) {
        return false;
    }
    constexpr int mode = R_OK | W_OK;
    if (faccessat(path, "", mode, AT_EACCESS | AT_EMPTY_PATH) == 0) {
        return true;
    }
    return errno == EINVAL && faccessat(AT_FDCWD, ReopenName(path).c_str(), mode, AT_EACCESS) == 0;
}

} // namespace

std::optional<Notice> SaveFile::Open(const std::filesystem::path& name, SaveAccess access) {
    // A descriptor that only names the file: opening a FIFO or a device for
    // reading or writing would already act on it.
    const int path = ::open(name.c_str(), O_PATH | O_CLOEXEC);
    if (path < 0) {
        std::error_code ignored;
        return std::filesystem::is_regular_file(name, ignored) ? Notices::OpenFailed
                                                               : Notices::NoFile;
    }
    constexpr unsigned wanted = STATX_TYPE | STATX_MODE | STATX_ATIME | STATX_MTIME;
    if (statx(path, "", AT_EMPTY_PATH, wanted, &status_) != 0 || !S_ISREG(status_.stx_mode)) {
        ::close(path);
        return Notices::NoFile;
    }
    if (access == SaveAccess::Update && !WouldOpenForUpdate(path, status_)) {
        ::close(path);
        return Notices::OpenFailed;
    }
    // Opened as a stream at once ("e": close on exec), since fdopen would ask
    // the system for flags that this open already knows. It is a regular
    // file, so it cannot become a controlling terminal.
    stream_.reset(std::fopen(ReopenName(path).c_str(), "rbe"));
    ::close(path);
    if (!stream_) {
        return Notices::OpenFailed;
    }
    // Unbuffered, the stream reads the block and not a byte more.
    std::setvbuf(stream(), nullptr, _IONBF, 0);
    if (auto refusal = LockWithin(fileno(stream()), access)) {
        stream_.reset();
        return refusal;
    }
    return std::nullopt;
}

// pread needs no seek first and leaves the stream's position alone; the
// stream is unbuffered, so it holds no bytes of its own to get in the way.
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

// Opened for writing only now, once nothing can refuse the request any more,
// and through the open file, so that it is the same file.
bool SaveFile::WriteBlock(const SaveBlock& block) {
    const int writer =
        ::open(ReopenName(fileno(stream())).c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (writer < 0) {
        return false;
    }
    bool written = true;
    for (std::size_t done = 0; written && done < SaveBlockSize;) {
        const ssize_t count =
            ::pwrite(writer, block.data() + done, SaveBlockSize - done, off_t(done));
        written = count > 0;
        done += written ? std::size_t(count) : 0;
    }
    written = written && ::fsync(writer) == 0;
    return ::close(writer) == 0 && written;
}

} // namespace zolt
