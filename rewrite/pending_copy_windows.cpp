// SPDX-License-Identifier: GPL-3.0-or-later
#include "pending_copy.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace zolt {

// Under a temporary name of its own beside the file, made with an exclusive
// create (_wopen's, since the C library's fopen ignores "x").
PendingCopy::PendingCopy(const std::filesystem::path& file, const SaveFile& save) {
    std::FILE* const source = save.stream();
    BY_HANDLE_FILE_INFORMATION status;
    const HANDLE sourceHandle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(source)));
    if (!GetFileInformationByHandle(sourceHandle, &status)) {
        return;
    }
    // A read-only mode applies from the create on, but the descriptor that
    // creates the file may still write it.
    const int mode =
        status.dwFileAttributes & FILE_ATTRIBUTE_READONLY ? _S_IREAD : _S_IREAD | _S_IWRITE;
    descriptor_ =
        CreateUnderTemporaryName(file, temporaryName_, [mode](const std::filesystem::path& name) {
            return _wopen(name.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, mode);
        });
    if (descriptor_ < 0) {
        return;
    }
    // The times are set once every byte is written, which would change them.
    complete_ = CopyFromStart(source,
                              [this](const char* bytes, std::size_t count) {
                                  return _write(descriptor_, bytes, unsigned(count)) == int(count);
                              }) &&
                SetFileTime(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor_)), nullptr,
                            &status.ftLastAccessTime, &status.ftLastWriteTime) &&
                _commit(descriptor_) == 0;
    const int descriptor = descriptor_;
    descriptor_ = -1;
    complete_ = _close(descriptor) == 0 && complete_;
}

PendingCopy::~PendingCopy() {
    if (descriptor_ >= 0) {
        _close(descriptor_);
    }
    if (!temporaryName_.empty()) {
        _wchmod(temporaryName_.c_str(), _S_IREAD | _S_IWRITE); // else it cannot be removed
        _wunlink(temporaryName_.c_str());
    }
}

PendingCopy::Outcome PendingCopy::PublishAs(const std::filesystem::path& name) {
    // Without MOVEFILE_REPLACE_EXISTING the move never replaces a file.
    if (!MoveFileExW(temporaryName_.c_str(), name.c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? Outcome::NameTaken
                                                                           : Outcome::Failed;
    }
    temporaryName_.clear();
    return Outcome::Published;
}

} // namespace zolt
