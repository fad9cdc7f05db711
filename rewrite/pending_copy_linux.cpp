// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/pending_copy.h"

#include "rewrite/save_file_linux.h"

#include <cerrno>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolt {
namespace {

// How a file system says it lacks O_TMPFILE or RENAME_NOREPLACE, as FUSE, NFS
// and CIFS may; kernels older than O_TMPFILE take it for a folder to write.
bool Lacking(int error) {
    return error == EINVAL || error == EOPNOTSUPP || error == ENOSYS || error == EISDIR;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

std::error_code WriteAll(int descriptor, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(descriptor, bytes, count);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) { // a write that takes nothing is one that cannot go on
            return written < 0 ? LastError() : std::make_error_code(std::errc::io_error);
        }
        bytes += written;
        count -= std::size_t(written);
    }
    return {};
}

// Where the file system keeps no such time, the copy keeps its own.
timespec TimeOf(const struct statx& status, unsigned kind, const statx_timestamp& time) {
    return status.stx_mask & kind ? timespec{time.tv_sec, time.tv_nsec} : timespec{0, UTIME_OMIT};
}

std::error_code SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return LastError();
    }
    std::error_code error = ::fsync(descriptor) == 0 ? std::error_code() : LastError();
    if (::close(descriptor) != 0 && !error) {
        error = LastError();
    }
    return error;
}

// A name that cannot be removed is noted as left behind.
void Remove(const std::filesystem::path& name, BackupFailure& failure) {
    if (::unlink(name.c_str()) != 0) {
        Note(failure, LastError(), name);
    }
}

std::error_code Linked(const std::string& from, const std::filesystem::path& to, int flags) {
    return ::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0 ? std::error_code()
                                                                              : LastError();
}

std::error_code Renamed(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0
               ? std::error_code()
               : LastError();
}

enum class Kept { OwnerAndGroup, GroupAlone, Neither };

// Both where the process may (as root), else the group alone where it may
// (as one of its members), as cp -p does.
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

bool NameTaken(const std::error_code& error) {
    return error == std::errc::file_exists;
}

// Unnamed (O_TMPFILE) where the file system allows, so that an interrupted
// copy leaves nothing; else under a hidden name of its own.
PendingCopy::PendingCopy(const std::filesystem::path& file, const SaveFile& source) {
    descriptor_ = ::open(FolderOf(file).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor_ < 0 && Lacking(errno)) {
        error_ = CreateUnderTemporaryName(
            file, temporaryName_, [this](const std::filesystem::path& name) {
                descriptor_ = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
                return descriptor_ < 0 ? LastError() : std::error_code();
            });
    } else if (descriptor_ < 0) {
        error_ = LastError();
    }
    if (error_) {
        return;
    }
    // The set-id and sticky bits only go with the owner and group: a set-id
    // copy owned by another would run as that one. The mode comes after the
    // owner, whose change clears the set-id bits, and after the bytes, whose
    // write clears them too but for root. The times come last, since every
    // byte written would change them; they are those from before the save
    // was read, as cp -p keeps them.
    const struct statx& status = source.system().status;
    const bool bothKept = GiveOwnerAndGroup(descriptor_, status) == Kept::OwnerAndGroup;
    const mode_t mode = status.stx_mode & (bothKept ? 07777 : 0777);
    const timespec times[] = {TimeOf(status, STATX_ATIME, status.stx_atime),
                              TimeOf(status, STATX_MTIME, status.stx_mtime)};
    error_ = CopyFromStart(
        source.stream(),
        [this](const char* bytes, std::size_t count) {
            return WriteAll(descriptor_, bytes, count);
        },
        LastError);
    if (!error_ && (::fchmod(descriptor_, mode) != 0 || ::futimens(descriptor_, times) != 0 ||
                    ::fsync(descriptor_) != 0)) {
        error_ = LastError();
    }
}

PendingCopy::~PendingCopy() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
    if (!temporaryName_.empty()) {
        ::unlink(temporaryName_.c_str());
    }
}

// Neither a link nor a RENAME_NOREPLACE rename replaces a file. A named copy
// is renamed where the file system allows (vfat has no links), else linked.
// The folder is synced last, so that it holds the backup's name on disk.
PendingCopy::Outcome PendingCopy::PublishAs(const std::filesystem::path& name,
                                            BackupFailure& failure) {
    std::error_code error;
    if (temporaryName_.empty()) {
        // By its /proc name an unnamed file is linked without privilege, where
        // linkat's AT_EMPTY_PATH may want CAP_DAC_READ_SEARCH.
        error = Linked(ReopenName(descriptor_), name, AT_SYMLINK_FOLLOW);
    } else if (!linkOnly_) {
        error = Renamed(temporaryName_, name);
        linkOnly_ = error && Lacking(error.value());
        if (!error) {
            temporaryName_.clear();
        }
    }
    if (linkOnly_) {
        error = Linked(temporaryName_, name, 0);
        if (!error) {
            Remove(std::exchange(temporaryName_, {}), failure);
            if (failure.error) {
                // A backup is only said to be made when nothing but it is
                // left, so its name goes again.
                Remove(name, failure);
                return Outcome::Failed;
            }
        }
    }
    if (error) {
        if (NameTaken(error)) {
            return Outcome::NameTaken;
        }
        Note(failure, error);
        return Outcome::Failed;
    }
    error = ::close(std::exchange(descriptor_, -1)) == 0 ? SyncFolder(FolderOf(name)) : LastError();
    if (error) {
        Note(failure, error);
        Remove(name, failure);
        return Outcome::Failed;
    }
    return Outcome::Published;
}

// An unnamed copy is not tried: the folder that made it can link it, and a
// name given only to try would be a whole copy left behind by a kill.
void PendingCopy::TryPublishing(const std::filesystem::path& file, BackupFailure& failure) {
    if (temporaryName_.empty()) {
        return;
    }
    std::filesystem::path second; // a second name of the copy, to remove
    std::error_code error;
    if (!linkOnly_) {
        std::filesystem::path moved;
        error = CreateUnderTemporaryName(file, moved, [this](const std::filesystem::path& name) {
            return Renamed(temporaryName_, name);
        });
        linkOnly_ = error && Lacking(error.value());
        if (!error) {
            temporaryName_ = std::move(moved);
        }
    }
    if (linkOnly_) {
        error = CreateUnderTemporaryName(file, second, [this](const std::filesystem::path& name) {
            return Linked(temporaryName_, name, 0);
        });
    }
    if (error) {
        Note(failure, error);
        return;
    }
    if (!second.empty()) {
        Remove(second, failure);
    }
    if (!failure.error) {
        if (const std::error_code synced = SyncFolder(FolderOf(file))) {
            Note(failure, synced);
        }
    }
}

void PendingCopy::Discard(BackupFailure& failure) {
    if (descriptor_ >= 0 && ::close(std::exchange(descriptor_, -1)) != 0) {
        Note(failure, LastError());
    }
    if (!temporaryName_.empty()) {
        Remove(std::exchange(temporaryName_, {}), failure);
    }
}

} // namespace zolt
