// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// How a name shows, from name_displays.txt: the table that the core's, both
// windows' and the driver's tests share.
namespace zolt::testing {

struct NameDisplay {
    std::string_view what;
    std::string_view name;  // bytes, UTF-8 or not
    std::string_view shown; // in the windows
    std::string_view line;  // in the driver's lines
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

// The driver's form of the name in a folder that needs no quoting: inside
// the quotes when the name is quoted, as ls quotes the whole path.
inline std::string InFolder(std::string_view folder, std::string_view line) {
    const bool quoted = line.starts_with('\'') || line.starts_with('"');
    return quoted ? line[0] + std::string(folder) + std::string(line.substr(1))
                  : std::string(folder) + std::string(line);
}

} // namespace zolt::testing
