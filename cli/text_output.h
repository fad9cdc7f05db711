// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace zolt {

// Writes UTF-8 text to the stream so that it reads right where it goes: to a
// Windows console as UTF-16, elsewhere as UTF-8. The text is handed to the
// system whole, and what a short write left is written after it, so that a
// reader never sees part of a line that could be written. Once a stop is
// requested, output that makes no progress for a moment is given up. The
// system's error when the text could not all be written.
std::error_code WriteText(std::FILE* stream, std::string_view text);

#ifdef _WIN32
// The arguments after the program name, from the UTF-16 command line.
std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv);
#endif

} // namespace zolt
