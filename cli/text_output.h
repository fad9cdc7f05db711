// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

// Writes UTF-8 text to the stream so that it reads right where it goes: to a
// Windows console as UTF-16, elsewhere as UTF-8; flushed at once. False when
// it could not be written.
bool WriteText(std::FILE* stream, std::string_view text);

#ifdef _WIN32
// The arguments after the program name, from the UTF-16 command line.
std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv);
#endif

} // namespace zolt
