#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

namespace zolt {

struct StreamCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

// Closes on every early return; a caller that must know whether the close
// succeeded releases it and calls fclose itself.
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

// fopen with a path of any characters, on every platform.
std::FILE* OpenStream(const std::filesystem::path& path, const char* mode);

// Flushes the stream and asks the system to put its data on disk; false when
// either fails.
bool SyncStream(std::FILE* stream);

} // namespace zolt
