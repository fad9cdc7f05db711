// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace zolt {

// Writes UTF-8 text to the stream so that it reads right where it goes: to a
// Windows console as UTF-16, elsewhere in the codeset of the driver's lines
// (InLineCodeset). The text is handed to the system whole, and what a short
// write left is written after it, so that a reader never sees part of a line
// that could be written. Once a stop is requested, output that makes no
// progress for a moment is given up. The system's error when the text could
// not all be written.
std::error_code WriteText(std::FILE* stream, std::string_view text);

// As WriteText, but as UTF-8 whatever the locale's codeset: for JSON, which
// is UTF-8 by definition, with a name's bytes as they are.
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
