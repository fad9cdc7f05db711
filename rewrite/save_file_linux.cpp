// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/save_file_linux.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolt {
namespace {

// As LastError, for a C library call that might fail without saying why.
std::error_code CError() {
    return {errno ? errno : EIO, std::generic_category()};
}

// Waits for the lock by polling, so that the wait has an end. A lock that the
// file system refuses is a refusal too: unlocked, two rewrites at once would
// lose one's change.
std::optional<Refusal> LockWithin(int descriptor, SaveAccess access,
                                  std::chrono::milliseconds wait) {
    const int operation = (access == SaveAccess::Update ? LOCK_EX : LOCK_SH) | LOCK_NB;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (flock(descriptor, operation) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return Refusal{RefusalKind::LockRefused, Notices::LockFailed, LastError()};
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return Refusal{RefusalKind::Busy, Notices::Busy, {}};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

// Why the file would not open for update, asked and not tried: faccessat
// answers for the permissions, a read-only file system and an immutable
// file, but not for an append-only one. It takes the descriptor itself from
// Linux 5.8 on, else the longer look-up of its name under /proc.
std::optional<std::error_code> WhyNotOpenForUpdate(int path, const struct statx& status) {
    if (status.stx_attributes & STATX_ATTR_APPEND) {
        return std::make_error_code(std::errc::operation_not_permitted);
    }
    constexpr int mode = R_OK | W_OK;
    if (faccessat(path, "", mode, AT_EACCESS | AT_EMPTY_PATH) == 0 ||
        (errno == EINVAL && faccessat(AT_FDCWD, ReopenName(path).c_str(), mode, AT_EACCESS) == 0)) {
        return std::nullopt;
    }
    return LastError();
}

} // namespace

void SaveFile::SystemStateDeleter::operator()(SystemState* state) const {
    if (state->writer >= 0) {
        ::close(state->writer);
    }
    delete state;
}

std::optional<Refusal> SaveFile::Open(const std::filesystem::path& name, SaveAccess access,
                                      std::chrono::milliseconds lockWait) {
    system_.reset(new SystemState);
    struct statx& status = system_->status;
    // A descriptor that only names the file: opening a FIFO or a device for
    // reading or writing would already act on it.
    const int path = ::open(name.c_str(), O_PATH | O_CLOEXEC);
    if (path < 0) {
        return LookUpFailed(name, LastError());
    }
    constexpr unsigned wanted =
        STATX_TYPE | STATX_MODE | STATX_INO | STATX_UID | STATX_GID | STATX_ATIME | STATX_MTIME;
    if (statx(path, "", AT_EMPTY_PATH, wanted, &status) != 0) {
        const std::error_code error = LastError();
        ::close(path);
        return NotAFile(std::filesystem::file_type::not_found, error);
    }
    if (!S_ISREG(status.stx_mode)) {
        ::close(path);
        return NotAFile(S_ISDIR(status.stx_mode) ? std::filesystem::file_type::directory
                                                 : std::filesystem::file_type::unknown,
                        {});
    }
    if (access == SaveAccess::Update) {
        if (const auto error = WhyNotOpenForUpdate(path, status)) {
            ::close(path);
            return Refusal{RefusalKind::ReadOnly, Notices::OpenFailed, *error};
        }
    }
    // Opened as a stream at once ("e": close on exec), since fdopen would ask
    // the system for flags that this open already knows. It is a regular
    // file, so it cannot become a controlling terminal.
    stream_.reset(std::fopen(ReopenName(path).c_str(), "rbe"));
    const std::error_code openError = LastError();
    ::close(path);
    if (!stream_) {
        return Refusal{RefusalKind::Unreadable, Notices::OpenFailed, openError};
    }
    // Unbuffered, the stream reads the block and not a byte more.
    std::setvbuf(stream(), nullptr, _IONBF, 0);
    if (auto refusal = LockWithin(fileno(stream()), access, lockWait)) {
        stream_.reset();
        return refusal;
    }
    return std::nullopt;
}

// pread needs no seek first and leaves the stream's position alone; the
// stream is unbuffered, so it holds no bytes of its own to get in the way.
std::optional<Refusal> SaveFile::ReadBlock(SaveBlock& block) {
    const int descriptor = fileno(stream());
    for (std::size_t done = 0; done < SaveBlockSize;) {
        const ssize_t count =
            ::pread(descriptor, block.data() + done, SaveBlockSize - done, off_t(done));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return Refusal{RefusalKind::Unreadable, Notices::ReadFailed, LastError()};
        }
        if (count == 0) {
            return Refusal{RefusalKind::TooSmall, Notices::TooSmall, {}};
        }
        done += std::size_t(count);
    }
    return std::nullopt;
}

// Opened for writing only now, once no check can refuse the request any
// more, and through the open file, so that it is the same file.
std::optional<Refusal> SaveFile::OpenForWriting() {
    int& writer = system_->writer;
    writer = ::open(ReopenName(fileno(stream())).c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (writer < 0) {
        return Refusal{RefusalKind::ReadOnly, Notices::OpenFailed, LastError()};
    }
    return std::nullopt;
}

SaveFile::NameCheck SaveFile::NamedBy(const std::filesystem::path& name) const {
    struct statx now;
    if (statx(AT_FDCWD, name.c_str(), 0, STATX_INO, &now) != 0) {
        // Nothing by that name, or no folder on its way, is an answer.
        const bool gone = errno == ENOENT || errno == ENOTDIR;
        return {false, gone ? std::error_code() : LastError()};
    }
    const struct statx& open = system_->status;
    return {(now.stx_mask & open.stx_mask & STATX_INO) && now.stx_ino == open.stx_ino &&
                now.stx_dev_major == open.stx_dev_major && now.stx_dev_minor == open.stx_dev_minor,
            {}};
}

std::error_code SaveFile::WriteBlock(const SaveBlock& block, std::size_t& written) {
    for (written = 0; written < SaveBlockSize;) {
        const ssize_t count = ::pwrite(system_->writer, block.data() + written,
                                       SaveBlockSize - written, off_t(written));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return count < 0 ? LastError() : std::make_error_code(std::errc::no_space_on_device);
        }
        written += std::size_t(count);
    }
    return {};
}

std::error_code SaveFile::Sync() {
    return ::fsync(system_->writer) == 0 ? std::error_code() : LastError();
}

std::optional<std::uintmax_t> SaveFile::Length() const {
    struct stat status;
    if (::fstat(fileno(stream()), &status) != 0) {
        return std::nullopt;
    }
    return std::uintmax_t(status.st_size);
}

std::error_code SaveFile::Close() {
    std::error_code error;
    errno = 0;
    if (system_ && system_->writer >= 0 && ::close(std::exchange(system_->writer, -1)) != 0) {
        error = CError();
    }
    if (stream_ && std::fclose(stream_.release()) != 0 && !error) {
        error = CError();
    }
    system_.reset();
    return error;
}

} // namespace zolt
