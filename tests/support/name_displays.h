// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// How a name shows, from name_displays.txt: the table that the core's, both
// windows' and the driver's tests share.
namespace zolt::testing {

struct NameDisplay {
    std::string_view what;
    std::string_view name; // bytes, UTF-8 or not
    std::string_view shown;
};

namespace rows {
using namespace std::string_view_literals;
inline constexpr NameDisplay NameDisplays[] = {
#include "name_displays.inc"
};
} // namespace rows
using rows::NameDisplays;

// Whether a file of this system can have the name: none holds a NUL.
inline bool AnyFileCanHave(const NameDisplay& display) {
    return display.name.find('\0') == std::string_view::npos;
}

} // namespace zolt::testing
