// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zolt {

// The codeset in which the driver writes its lines: that of the C library's
// locale (LC_CTYPE) when it is Japanese and not UTF-8, EUC-JP or Shift_JIS,
// as older Japanese systems and terminals still run; else nothing, for UTF-8.
std::string_view LineCodeset();

} // namespace zolt
