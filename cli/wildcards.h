// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <vector>

namespace zolt {

// cmd hands `*` and `?` to the program unexpanded, and Windows' own tools
// expand them: so does the driver. Each file whose last part holds either is
// replaced by the names in its folder that match it, as FindFirstFileW
// matches them (ignoring case), sorted as NTFS lists them, after the folder
// part as it was typed; "." and ".." are left out. A pattern that matches
// nothing is kept as it is, and so reported as a missing file. Windows names
// cannot hold `*` or `?`, so there is nothing to protect: files after `--`
// are expanded too.
std::vector<std::filesystem::path> ExpandWildcards(const std::vector<std::filesystem::path>& files);

} // namespace zolt
