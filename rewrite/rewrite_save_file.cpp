#include "rewrite_save_file.h"

#include "stream_file.h"

#include <cstdio>
#include <system_error>

namespace zolt {
namespace {

// Only a regular file (links followed) is a save; a FIFO or device could block
// the read or is no file to rewrite.
std::optional<Notice> CheckRequest(const std::filesystem::path& fileName,
                                   const RewriteOptions& options) {
    std::error_code error;
    if (fileName.empty() || !std::filesystem::is_regular_file(fileName, error)) {
        return Notices::NoFile;
    }
    if (options.none()) {
        return Notices::NoOption;
    }
    return std::nullopt;
}

std::optional<Notice> ReadBlock(std::FILE* stream, SaveBlock& block) {
    // Unbuffered, the stream reads and writes the block and not a byte more.
    std::setvbuf(stream, nullptr, _IONBF, 0);
    if (std::fseek(stream, 0, SEEK_SET) != 0) {
        return Notices::ReadFailed;
    }
    if (std::fread(block.data(), SaveBlockSize, 1, stream) != 1) {
        return std::ferror(stream) ? Notices::ReadFailed : Notices::TooSmall;
    }
    return std::nullopt;
}

} // namespace

Notice RewriteSaveFile(const std::filesystem::path& fileName, const RewriteOptions& options) {
    if (auto refusal = CheckRequest(fileName, options)) {
        return *refusal;
    }
    Stream stream(OpenStream(fileName, "rb+"));
    if (!stream) {
        return Notices::OpenFailed;
    }
    if (auto refusal = ReadBlock(stream.get(), SaveBuffer)) {
        return *refusal;
    }
    PatchSaveBlock(SaveBuffer, options);

    bool written = std::fseek(stream.get(), 0, SEEK_SET) == 0 &&
                   std::fwrite(SaveBuffer.data(), SaveBlockSize, 1, stream.get()) == 1 &&
                   SyncStream(stream.get());
    written = std::fclose(stream.release()) == 0 && written;
    return written ? Notices::Done : Notices::WriteFailed;
}

RewritePreview PreviewSaveFile(const std::filesystem::path& fileName,
                               const RewriteOptions& options) {
    if (auto refusal = CheckRequest(fileName, options)) {
        return {refusal, {}};
    }
    Stream stream(OpenStream(fileName, "rb"));
    if (!stream) {
        return {Notices::OpenFailed, {}};
    }
    SaveBlock before{};
    if (auto refusal = ReadBlock(stream.get(), before)) {
        return {refusal, {}};
    }
    SaveBlock after = before;
    PatchSaveBlock(after, options);

    RewritePreview preview;
    for (std::size_t offset = 0; offset < SaveBlockSize; ++offset) {
        if (before[offset] != after[offset]) {
            preview.changes.push_back({offset, before[offset], after[offset]});
        }
    }
    return preview;
}

} // namespace zolt
