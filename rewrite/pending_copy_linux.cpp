// SPDX-License-Identifier: GPL-3.0-or-later
#include "pending_copy.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolt {
namespace {

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

bool WriteAll(int descriptor, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(descriptor, bytes, count);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes += written;
        count -= std::size_t(written);
    }
    return true;
}

// A time of the save as its open found it; where the file system keeps
// none, the copy keeps its own.
timespec TimeOf(const struct statx& status, unsigned kind, const statx_timestamp& time) {
    return status.stx_mask & kind ? timespec{time.tv_sec, time.tv_nsec} : timespec{0, UTIME_OMIT};
}

bool SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

enum class Kept { OwnerAndGroup, GroupAlone, Neither };

// Gives the copy the save's owner and group where the process may (as root),
// else its group alone where the process may (as one of its members), as
// cp -p does.
Kept GiveOwnerAndGroup(int descriptor, const struct statx& status) {
    constexpr unsigned owner = STATX_UID | STATX_GID;
    if ((status.stx_mask & owner) != owner) {
        return Kept::Neither;
    }
    if (::fchown(descriptor, status.stx_uid, status.stx_gid) == 0) {
        return Kept::OwnerAndGroup;
    }
    return ::fchown(descriptor, uid_t(-1), status.stx_gid) == 0 ? Kept::GroupAlone : Kept::Neither;
}

} // namespace

// Unnamed (O_TMPFILE) where the file system allows, so that an interrupted
// copy leaves nothing; else under a hidden name of its own.
PendingCopy::PendingCopy(const std::filesystem::path& file, const SaveFile& source) {
    descriptor_ = ::open(FolderOf(file).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
        descriptor_ =
            CreateUnderTemporaryName(file, temporaryName_, [](const std::filesystem::path& name) {
                return ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
            });
    }
    if (descriptor_ < 0) {
        return;
    }
    // The set-id and sticky bits only go with the owner and group: a set-id
    // copy owned by another would run as that one. The mode comes after the
    // owner, whose change clears the set-id bits, and after the bytes, whose
    // write clears them too but for root. The times come last, since every
    // byte written would change them; they are those from before the save
    // was read, as cp -p keeps them.
    const struct statx& status = source.status();
    const bool bothKept = GiveOwnerAndGroup(descriptor_, status) == Kept::OwnerAndGroup;
    const mode_t mode = status.stx_mode & (bothKept ? 07777 : 0777);
    const timespec times[] = {TimeOf(status, STATX_ATIME, status.stx_atime),
                              TimeOf(status, STATX_MTIME, status.stx_mtime)};
    complete_ = CopyFromStart(source.stream(),
                              [this](const char* bytes, std::size_t count) {
                                  return WriteAll(descriptor_, bytes, count);
                              }) &&
                ::fchmod(descriptor_, mode) == 0 && ::futimens(descriptor_, times) == 0 &&
                ::fsync(descriptor_) == 0;
}

PendingCopy::~PendingCopy() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
    if (!temporaryName_.empty()) {
        ::unlink(temporaryName_.c_str());
    }
}

PendingCopy::Outcome PendingCopy::PublishAs(const std::filesystem::path& name) {
    // Neither a link nor a rename with RENAME_NOREPLACE replaces a file.
    const bool published =
        temporaryName_.empty()
            ? ::linkat(AT_FDCWD, ("/proc/self/fd/" + std::to_string(descriptor_)).c_str(), AT_FDCWD,
                       name.c_str(), AT_SYMLINK_FOLLOW) == 0
            : ::renameat2(AT_FDCWD, temporaryName_.c_str(), AT_FDCWD, name.c_str(),
                          RENAME_NOREPLACE) == 0;
    if (!published) {
        return errno == EEXIST ? Outcome::NameTaken : Outcome::Failed;
    }
    temporaryName_.clear();
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0 || !SyncFolder(FolderOf(name))) {
        ::unlink(name.c_str());
        return Outcome::Failed;
    }
    return Outcome::Published;
}

} // namespace zolt
