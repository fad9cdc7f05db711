// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_file.h"

#include <system_error>
#include <thread>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace zolt {
namespace {

// Locks the save block by polling, so that the wait has an end. Windows locks
// are mandatory: another program cannot read the block meanwhile either. A
// lock that the file system refuses is a refusal too: unlocked, two rewrites
// at once would lose one's change.
std::optional<Notice> LockWithin(HANDLE file, SaveAccess access) {
    const DWORD flags =
        LOCKFILE_FAIL_IMMEDIATELY | (access == SaveAccess::Update ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    const auto deadline = std::chrono::steady_clock::now() + SaveFile::LockWait;
    for (;;) {
        OVERLAPPED start{};
        if (LockFileEx(file, flags, 0, DWORD(SaveBlockSize), 0, &start)) {
            return std::nullopt;
        }
        if (GetLastError() != ERROR_LOCK_VIOLATION) {
            return Notices::LockFailed;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return Notices::Busy;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool IsRegularFile(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION information;
    return GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) &&
           !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

std::optional<Notice> SaveFile::Open(const std::filesystem::path& name, SaveAccess access) {
    // Asked for no access, the handle only names what is there: a device is
    // not opened for reading or writing.
    constexpr DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE found =
        CreateFileW(name.c_str(), 0, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (found == INVALID_HANDLE_VALUE) {
        // What is no regular file is "no file", whatever made the open fail.
        std::error_code ignored;
        return std::filesystem::is_regular_file(name, ignored) ? Notices::OpenFailed
                                                               : Notices::NoFile;
    }
    if (!IsRegularFile(found)) {
        CloseHandle(found);
        return Notices::NoFile;
    }
    // The same file, opened for update at once: on Windows that neither
    // copies nor announces anything, and it tells exactly whether the rewrite
    // could write.
    const bool update = access == SaveAccess::Update;
    const HANDLE file = ReOpenFile(found, GENERIC_READ | (update ? GENERIC_WRITE : 0), share, 0);
    CloseHandle(found);
    if (file == INVALID_HANDLE_VALUE) {
        return Notices::OpenFailed;
    }
    if (auto refusal = LockWithin(file, access)) {
        CloseHandle(file);
        return refusal;
    }
    const int descriptor =
        _open_osfhandle(reinterpret_cast<intptr_t>(file), (update ? 0 : _O_RDONLY) | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(file);
        return Notices::OpenFailed;
    }
    stream_.reset(_fdopen(descriptor, update ? "rb+" : "rb"));
    if (!stream_) {
        _close(descriptor);
        return Notices::OpenFailed;
    }
    // Unbuffered, the stream reads and writes the block and not a byte more.
    std::setvbuf(stream(), nullptr, _IONBF, 0);
    return std::nullopt;
}

std::optional<Notice> SaveFile::ReadBlock(SaveBlock& block) {
    if (std::fseek(stream(), 0, SEEK_SET) != 0) {
        return Notices::ReadFailed;
    }
    if (std::fread(block.data(), SaveBlockSize, 1, stream()) != 1) {
        return std::ferror(stream()) ? Notices::ReadFailed : Notices::TooSmall;
    }
    return std::nullopt;
}

bool SaveFile::WriteBlock(const SaveBlock& block) {
    return std::fseek(stream(), 0, SEEK_SET) == 0 &&
           std::fwrite(block.data(), SaveBlockSize, 1, stream()) == 1 &&
           std::fflush(stream()) == 0 && _commit(_fileno(stream())) == 0;
}

} // namespace zolt
