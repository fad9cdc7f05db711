// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/pending_copy.h"

#include <io.h>
#include <windows.h>

namespace zolt {
namespace {

// A failure that left no code (a read that the C library refused itself) is
// still a failure.
std::error_code LastError() {
    const DWORD code = GetLastError();
    return {int(code ? code : ERROR_GEN_FAILURE), std::system_category()};
}

std::error_code WriteAll(HANDLE file, const char* bytes, std::size_t count) {
    while (count > 0) {
        DWORD written = 0;
        if (!WriteFile(file, bytes, DWORD(count), &written, nullptr)) {
            return LastError();
        }
        if (written == 0) { // a write that takes nothing is one that cannot go on
            return {ERROR_WRITE_FAULT, std::system_category()};
        }
        bytes += written;
        count -= written;
    }
    return {};
}

// DeleteFileW refuses a read-only file, so the attribute goes first; a name
// that cannot be removed is noted as left behind.
void Remove(const std::filesystem::path& name, BackupFailure& failure) {
    if (!SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_NORMAL) || !DeleteFileW(name.c_str())) {
        Note(failure, LastError(), name);
    }
}

// Without MOVEFILE_REPLACE_EXISTING the move never replaces a file; with
// MOVEFILE_WRITE_THROUGH it returns only once the move is on disk.
std::error_code Moved(const std::filesystem::path& from, const std::filesystem::path& to) {
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) ? std::error_code()
                                                                         : LastError();
}

} // namespace

bool NameTaken(const std::error_code& error) {
    return error == std::error_code(ERROR_ALREADY_EXISTS, std::system_category()) ||
           error == std::error_code(ERROR_FILE_EXISTS, std::system_category());
}

// Windows has no unnamed files, so the copy gets a temporary name. It is
// closed once on disk: opened sharing nothing, it could not be moved.
PendingCopy::PendingCopy(const std::filesystem::path& file, const SaveFile& save) {
    std::FILE* const source = save.stream();
    BY_HANDLE_FILE_INFORMATION status;
    const HANDLE sourceHandle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(source)));
    if (!GetFileInformationByHandle(sourceHandle, &status)) {
        error_ = LastError();
        return;
    }
    // A read-only attribute applies from the create on, but the handle that
    // creates the file may still write it.
    const DWORD attributes = status.dwFileAttributes & FILE_ATTRIBUTE_READONLY
                                 ? FILE_ATTRIBUTE_READONLY
                                 : FILE_ATTRIBUTE_NORMAL;
    HANDLE copy = INVALID_HANDLE_VALUE;
    error_ = CreateUnderTemporaryName(
        file, temporaryName_, [&copy, attributes](const std::filesystem::path& name) {
            copy = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes,
                               nullptr);
            return copy == INVALID_HANDLE_VALUE ? LastError() : std::error_code();
        });
    if (error_) {
        return;
    }
    // The times are set once every byte is written, which would change them.
    error_ = CopyFromStart(
        source,
        [copy](const char* bytes, std::size_t count) { return WriteAll(copy, bytes, count); },
        LastError);
    if (!error_ &&
        (!SetFileTime(copy, nullptr, &status.ftLastAccessTime, &status.ftLastWriteTime) ||
         !FlushFileBuffers(copy))) {
        error_ = LastError();
    }
    if (!CloseHandle(copy) && !error_) {
        error_ = LastError();
    }
}

PendingCopy::~PendingCopy() {
    if (!temporaryName_.empty()) {
        SetFileAttributesW(temporaryName_.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(temporaryName_.c_str());
    }
}

PendingCopy::Outcome PendingCopy::PublishAs(const std::filesystem::path& name,
                                            BackupFailure& failure) {
    if (const std::error_code error = Moved(temporaryName_, name)) {
        if (NameTaken(error)) {
            return Outcome::NameTaken;
        }
        Note(failure, error);
        return Outcome::Failed;
    }
    temporaryName_.clear();
    return Outcome::Published;
}

// The second name stays the copy's, for Discard to remove.
void PendingCopy::TryPublishing(const std::filesystem::path& file, BackupFailure& failure) {
    std::filesystem::path moved;
    if (const std::error_code error =
            CreateUnderTemporaryName(file, moved, [this](const std::filesystem::path& name) {
                return Moved(temporaryName_, name);
            })) {
        Note(failure, error);
        return;
    }
    temporaryName_ = std::move(moved);
}

void PendingCopy::Discard(BackupFailure& failure) {
    if (!temporaryName_.empty()) {
        Remove(std::exchange(temporaryName_, {}), failure);
    }
}

} // namespace zolt
