// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zolt {

// UTF-8 text as the UTF-16 that Windows takes, and back.
std::wstring Utf16(std::string_view text);
std::string Utf8(std::wstring_view text);

} // namespace zolt
