#pragma once

#include <filesystem>
#include <optional>

namespace zolt {

// Copies the whole file to FILE.bak, or to the first free FILE.bak.N when that
// exists, never replacing a file. Returns the copy's path once every byte is
// written and on disk; nothing, and no partial copy left behind, otherwise.
std::optional<std::filesystem::path> BackUpFile(const std::filesystem::path& file);

} // namespace zolt
