// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace zolt {

// cmd hands `*` and `?` to the program unexpanded, and Windows' own tools
// expand them: so does the driver. Each file whose last part holds either is
// replaced by the names in its folder that match it (MatchesWildcard),
// sorted as NTFS lists them, after the folder part as it was typed; "." and
// ".." are left out. A pattern that matches nothing is kept as it is, and so
// reported as a missing file. Windows names cannot hold `*` or `?`, so there
// is nothing to protect: files after `--` are expanded too.
std::vector<std::filesystem::path> ExpandWildcards(const std::vector<std::filesystem::path>& files);

// Whether a name matches a pattern: `*` any run of characters (none too), `?`
// exactly one UTF-16 unit, anything else itself, ignoring case as NTFS
// compares names (ordinal). FindFirstFileW matches the short 8.3 names that
// Windows makes as well, so that *.USG finds SAVE01.USGold by SAVE01~1.USG:
// each long name that it finds is matched again with this.
bool MatchesWildcard(std::wstring_view name, std::wstring_view pattern);

} // namespace zolt
