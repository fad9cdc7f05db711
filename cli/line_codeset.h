// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zolt {

// A line of valid UTF-8 as the driver writes it: in zolt::LineCodeset, each
// character that the codeset lacks as its code point, <U+2460>; as it is
// when the lines are UTF-8.
std::string InLineCodeset(std::string_view text);

} // namespace zolt
