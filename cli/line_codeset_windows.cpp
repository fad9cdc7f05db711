// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_codeset.h"

#include "rewrite/text_conversion.h"

namespace zolt {

// Windows names hold no control character, and its shells quote otherwise.
std::string LineName(const std::filesystem::path& path) {
    return VisiblePath(path);
}

} // namespace zolt
