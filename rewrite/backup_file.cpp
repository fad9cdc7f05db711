#include "backup_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolt {
namespace {

std::filesystem::path BackupName(const std::filesystem::path& file, unsigned suffix) {
    std::filesystem::path name = file;
    name += suffix == 0 ? ".bak" : ".bak." + std::to_string(suffix);
    return name;
}

// A file being written before it has its backup name: unnamed where the file
// system allows, else under a hidden name of its own that is removed again.
class PendingCopy {
public:
    PendingCopy(const std::filesystem::path& folder, const std::filesystem::path& file) {
        descriptor_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (descriptor_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
            std::string pattern =
                (folder / ("." + file.filename().string() + ".bak-XXXXXX")).string();
            descriptor_ = mkostemp(pattern.data(), O_CLOEXEC);
            if (descriptor_ >= 0) {
                temporaryName_ = pattern;
            }
        }
    }
    ~PendingCopy() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        if (!temporaryName_.empty()) {
            ::unlink(temporaryName_.c_str());
        }
    }
    PendingCopy(const PendingCopy&) = delete;
    PendingCopy& operator=(const PendingCopy&) = delete;

    int descriptor() const { return descriptor_; }

    // Gives the copy the name, failing with EEXIST when the name is taken.
    bool Publish(const std::filesystem::path& name) const {
        if (temporaryName_.empty()) {
            const std::string self = "/proc/self/fd/" + std::to_string(descriptor_);
            return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
        }
        return ::renameat2(AT_FDCWD, temporaryName_.c_str(), AT_FDCWD, name.c_str(),
                           RENAME_NOREPLACE) == 0;
    }

    // Once published under a name of its own, nothing is left to remove.
    void Published() { temporaryName_.clear(); }

    bool Close() {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return ::close(descriptor) == 0;
    }

private:
    int descriptor_ = -1;
    std::filesystem::path temporaryName_;
};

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

bool CopyFromStart(std::FILE* from, int to) {
    if (std::fseek(from, 0, SEEK_SET) != 0) {
        return false;
    }
    std::array<char, 64 * 1024> chunk;
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), from)) {
        if (!WriteAll(to, chunk.data(), count)) {
            return false;
        }
    }
    return !std::ferror(from);
}

bool SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

} // namespace

std::optional<std::filesystem::path> BackUpFile(const std::filesystem::path& file,
                                                const SaveFile& source) {
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    struct stat status;
    if (fstat(fileno(source.stream()), &status) != 0) {
        return std::nullopt;
    }
    PendingCopy copy(folder, file);
    if (copy.descriptor() < 0 || ::fchmod(copy.descriptor(), status.st_mode & 0777) != 0 ||
        !CopyFromStart(source.stream(), copy.descriptor()) || ::fsync(copy.descriptor()) != 0) {
        return std::nullopt;
    }
    for (unsigned suffix = 0;; ++suffix) {
        const std::filesystem::path name = BackupName(file, suffix);
        if (copy.Publish(name)) {
            copy.Published();
            if (!copy.Close() || !SyncFolder(folder)) {
                ::unlink(name.c_str());
                return std::nullopt;
            }
            return name;
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
}

} // namespace zolt
