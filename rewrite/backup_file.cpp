#include "backup_file.h"

#include "stream_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>

namespace zolt {
namespace {

// "x" makes the open fail instead of replacing an existing copy.
std::pair<Stream, std::filesystem::path> CreateFreeBackup(const std::filesystem::path& file) {
    for (unsigned suffix = 0;; ++suffix) {
        std::filesystem::path candidate = file;
        candidate += suffix == 0 ? ".bak" : ".bak." + std::to_string(suffix);
        errno = 0;
        if (Stream stream{OpenStream(candidate, "wbx")}) {
            return {std::move(stream), candidate};
        }
        if (errno != EEXIST) {
            return {};
        }
    }
}

bool CopyStream(std::FILE* from, std::FILE* to) {
    std::array<char, 64 * 1024> chunk;
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), from)) {
        if (std::fwrite(chunk.data(), 1, count, to) != count) {
            return false;
        }
    }
    return !std::ferror(from);
}

} // namespace

std::optional<std::filesystem::path> BackUpFile(const std::filesystem::path& file) {
    Stream source{OpenStream(file, "rb")};
    if (!source) {
        return std::nullopt;
    }
    auto [copy, copyPath] = CreateFreeBackup(file);
    if (!copy) {
        return std::nullopt;
    }
    bool complete = CopyStream(source.get(), copy.get()) && SyncStream(copy.get());
    complete = std::fclose(copy.release()) == 0 && complete;
    if (!complete) {
        std::error_code ignored;
        std::filesystem::remove(copyPath, ignored);
        return std::nullopt;
    }
    return copyPath;
}

} // namespace zolt
