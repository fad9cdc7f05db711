// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace zolt {

// Writes UTF-8 text to read right where it goes: to a Windows console as
// UTF-16, to other output on Windows as UTF-8, on POSIX in InLineCodeset. The
// text is handed over whole and short writes finished, so that no reader sees
// part of a line that could be written; on POSIX, once a stop is requested,
// output stalled for 300 ms is given up. The system's error when the text
// could not all be written.
std::error_code WriteText(std::FILE* stream, std::string_view text);

// As WriteText, but in UTF-8 whatever the locale's codeset, as JSON must be;
// on Windows WriteText itself, which writes UTF-8 wherever not to a console.
#ifdef _WIN32
inline std::error_code WriteJson(std::FILE* stream, std::string_view text) {
    return WriteText(stream, text);
}
#else
std::error_code WriteJson(std::FILE* stream, std::string_view text);
#endif

#ifdef _WIN32
// The arguments after the program name, from the UTF-16 command line.
std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv);
#endif

} // namespace zolt
