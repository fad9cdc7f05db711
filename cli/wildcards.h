// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace zolt {

// cmd hands `*` and `?` to the program unexpanded, and Windows' own tools
// expand them: so does the driver. A file whose last part holds either becomes
// the names in its folder that match it, in NTFS's order, after the folder
// part as typed; one that matches nothing stays, to be reported missing.
// Names cannot hold `*` or `?`, so files after `--` are expanded too.
std::vector<std::filesystem::path> ExpandWildcards(const std::vector<std::filesystem::path>& files);

// `*` any run of characters (none too), `?` one UTF-16 unit, ignoring case as
// NTFS compares names (ordinal). FindFirstFileW matches the short 8.3 names as
// well, so that *.USG finds SAVE01.USGold by SAVE01~1.USG: each long name that
// it finds is matched again with this.
bool MatchesWildcard(std::wstring_view name, std::wstring_view pattern);

} // namespace zolt
