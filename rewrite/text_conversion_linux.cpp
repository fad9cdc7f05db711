// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/text_conversion.h"

namespace zolt {

// Native paths are already bytes here, so nothing is converted, and only VisiblePath escapes
// anything.
std::string Utf8OfPath(const std::filesystem::path& path) {
    return path.native();
}

std::string VisiblePath(const std::filesystem::path& path) {
    return VisibleName(path.native());
}

} // namespace zolt
