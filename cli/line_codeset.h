// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zolt {

// A file's name as the driver's lines show it. On POSIX ShellName, in UTF-8
// to be written in the lines' codeset, the name read in that codeset as ls
// reads it there; on Windows VisiblePath.
std::string LineName(const std::filesystem::path& path);

// POSIX: a line of valid UTF-8 as the driver writes it, in the locale's
// codeset where that is EUC-JP or Shift_JIS, each character that the codeset
// lacks as its code point, <U+2460>; as it is elsewhere.
std::string InLineCodeset(std::string_view text);

} // namespace zolt
