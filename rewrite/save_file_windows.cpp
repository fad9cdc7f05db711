// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/save_file.h"

#include <cerrno>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace zolt {
namespace {

std::error_code LastError() {
    return {int(GetLastError()), std::system_category()};
}

// What the C library said of the call that failed; an I/O error when it
// said nothing.
std::error_code CError() {
    return {errno ? errno : EIO, std::generic_category()};
}

// How long a poll for the file's sharing or its lock sleeps between tries.
constexpr std::chrono::milliseconds PollInterval{20};

// Polls while another program holds the file open in a way that `share` does
// not allow: it may let go before the deadline. INVALID_HANDLE_VALUE, with
// `error`, when it does not.
HANDLE ReOpenBefore(HANDLE found, DWORD rights, DWORD share,
                    std::chrono::steady_clock::time_point deadline, std::error_code& error) {
    for (;;) {
        const HANDLE file = ReOpenFile(found, rights, share, 0);
        if (file != INVALID_HANDLE_VALUE) {
            return file;
        }
        error = LastError();
        if (error.value() != ERROR_SHARING_VIOLATION ||
            std::chrono::steady_clock::now() >= deadline) {
            return INVALID_HANDLE_VALUE;
        }
        std::this_thread::sleep_for(PollInterval);
    }
}

// Locks the save block by polling, so that the wait has an end. Windows locks
// are mandatory: another program cannot read the block meanwhile either. A
// lock that the file system refuses is a refusal too: unlocked, two rewrites
// at once would lose one's change.
std::optional<Refusal> LockBefore(HANDLE file, SaveAccess access,
                                  std::chrono::steady_clock::time_point deadline) {
    const DWORD flags =
        LOCKFILE_FAIL_IMMEDIATELY | (access == SaveAccess::Update ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    for (;;) {
        OVERLAPPED start{};
        if (LockFileEx(file, flags, 0, DWORD(SaveBlockSize), 0, &start)) {
            return std::nullopt;
        }
        if (GetLastError() != ERROR_LOCK_VIOLATION) {
            return Refusal{RefusalKind::LockRefused, Notices::LockFailed, LastError()};
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return Refusal{RefusalKind::Busy, Notices::Busy, {}};
        }
        std::this_thread::sleep_for(PollInterval);
    }
}

bool IsRegularFile(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION information;
    return GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) &&
           !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

// The handle was opened for update at once, so the stream is all there is.
struct SaveFile::SystemState {};

void SaveFile::SystemStateDeleter::operator()(SystemState* state) const {
    delete state;
}

std::optional<Refusal> SaveFile::Open(const std::filesystem::path& name, SaveAccess access,
                                      std::chrono::milliseconds lockWait) {
    // One wait for both: for another program to let go of the file, and for
    // another rewrite to release its lock.
    const auto deadline = std::chrono::steady_clock::now() + lockWait;
    // Asked for no access, the handle only names what is there: a device is
    // not opened for reading or writing.
    constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE found = CreateFileW(name.c_str(), 0, shareAll, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    if (found == INVALID_HANDLE_VALUE) {
        return LookUpFailed(name, LastError());
    }
    if (!IsRegularFile(found)) {
        CloseHandle(found);
        return NotAFile(std::filesystem::file_type::unknown, {});
    }
    // The same file, opened for update at once: on Windows that neither
    // copies nor announces anything, and it tells exactly whether the rewrite
    // could write. Held for update, it is shared for reading only, so that no
    // other program writes, renames or deletes it meanwhile.
    const bool update = access == SaveAccess::Update;
    std::error_code openError;
    const HANDLE file = ReOpenBefore(found, GENERIC_READ | (update ? GENERIC_WRITE : 0),
                                     update ? FILE_SHARE_READ : shareAll, deadline, openError);
    CloseHandle(found);
    if (file == INVALID_HANDLE_VALUE) {
        if (openError.value() == ERROR_SHARING_VIOLATION) {
            return Refusal{RefusalKind::Busy, Notices::Busy, {}};
        }
        return Refusal{update ? RefusalKind::ReadOnly : RefusalKind::Unreadable,
                       Notices::OpenFailed, openError};
    }
    if (auto refusal = LockBefore(file, access, deadline)) {
        CloseHandle(file);
        return refusal;
    }
    const int descriptor =
        _open_osfhandle(reinterpret_cast<intptr_t>(file), (update ? 0 : _O_RDONLY) | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(file);
        return Refusal{RefusalKind::Unreadable, Notices::OpenFailed, {}};
    }
    stream_.reset(_fdopen(descriptor, update ? "rb+" : "rb"));
    if (!stream_) {
        _close(descriptor);
        return Refusal{RefusalKind::Unreadable, Notices::OpenFailed, {}};
    }
    // Unbuffered, the stream reads and writes the block and not a byte more.
    std::setvbuf(stream(), nullptr, _IONBF, 0);
    return std::nullopt;
}

std::optional<Refusal> SaveFile::ReadBlock(SaveBlock& block) {
    if (std::fseek(stream(), 0, SEEK_SET) != 0) {
        return Refusal{RefusalKind::Unreadable, Notices::ReadFailed, CError()};
    }
    if (std::fread(block.data(), SaveBlockSize, 1, stream()) != 1) {
        if (std::ferror(stream())) {
            return Refusal{RefusalKind::Unreadable, Notices::ReadFailed, CError()};
        }
        return Refusal{RefusalKind::TooSmall, Notices::TooSmall, {}};
    }
    return std::nullopt;
}

// Open already opened the file for update, which told whether it could be
// written.
std::optional<Refusal> SaveFile::OpenForWriting() {
    return std::nullopt;
}

// The same file is the same volume and the same file index.
SaveFile::NameCheck SaveFile::NamedBy(const std::filesystem::path& name) const {
    constexpr DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE named =
        CreateFileW(name.c_str(), 0, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (named == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const bool gone = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return {false, gone ? std::error_code() : std::error_code(int(error), std::system_category())};
    }
    BY_HANDLE_FILE_INFORMATION now, open;
    NameCheck check{false, {}};
    if (!GetFileInformationByHandle(named, &now) ||
        !GetFileInformationByHandle(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream()))),
                                    &open)) {
        check.error = LastError();
    } else {
        check.same = now.dwVolumeSerialNumber == open.dwVolumeSerialNumber &&
                     now.nFileIndexHigh == open.nFileIndexHigh &&
                     now.nFileIndexLow == open.nFileIndexLow;
    }
    CloseHandle(named);
    return check;
}

std::error_code SaveFile::WriteBlock(const SaveBlock& block, std::size_t& written) {
    written = 0;
    errno = 0;
    if (std::fseek(stream(), 0, SEEK_SET) != 0) {
        return CError();
    }
    written = std::fwrite(block.data(), 1, SaveBlockSize, stream());
    return written == SaveBlockSize ? std::error_code() : CError();
}

std::error_code SaveFile::Sync() {
    errno = 0;
    return std::fflush(stream()) == 0 && _commit(_fileno(stream())) == 0 ? std::error_code()
                                                                          : CError();
}

std::optional<std::uintmax_t> SaveFile::Length() const {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream()))), &size)) {
        return std::nullopt;
    }
    return std::uintmax_t(size.QuadPart);
}

std::error_code SaveFile::Close() {
    errno = 0;
    return stream_ && std::fclose(stream_.release()) != 0 ? CError() : std::error_code();
}

} // namespace zolt
