// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

// A command-line argument, as UTF-8 text, as a path: on Windows the UTF-8 is
// turned into the UTF-16 that the system takes; elsewhere the bytes are kept.
std::filesystem::path PathFromArgument(std::string_view argument);

// A path as UTF-8 text for output: on Windows from its UTF-16; elsewhere its
// bytes as they are.
std::string TextOfPath(const std::filesystem::path& path);

// Writes UTF-8 text to the stream so that it reads right where it goes: to a
// Windows console as UTF-16, elsewhere as UTF-8; flushed at once. False when
// it could not be written.
bool WriteText(std::FILE* stream, std::string_view text);

#ifdef _WIN32
// The arguments after the program name, from the UTF-16 command line.
std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv);

// UTF-8 text as the UTF-16 that Windows takes, and back.
std::wstring Utf16(std::string_view text);
std::string Utf8(std::wstring_view text);
#endif

} // namespace zolt
