// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/patch_table.h"

#include <optional>
#include <string_view>

namespace zolt {

// Parses option numbers 1 to 16 separated by commas, with ranges: "1-15,16".
// Nothing when the list is empty or any item is malformed or out of range.
std::optional<RewriteOptions> ParseOptionList(std::string_view list);

} // namespace zolt
