// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zolt {

// UTF-8 text as a path: on Windows turned into the UTF-16 that the system
// takes; elsewhere the bytes are kept as they are, valid UTF-8 or not.
std::filesystem::path PathFromUtf8(std::string_view text);

// A path as UTF-8 text: on Windows from its UTF-16; elsewhere its bytes as
// they are.
std::string Utf8OfPath(const std::filesystem::path& path);

#ifdef _WIN32
// UTF-8 text as the UTF-16 that Windows takes, and back.
std::wstring Utf16(std::string_view text);
std::string Utf8(std::wstring_view text);
#endif

} // namespace zolt
