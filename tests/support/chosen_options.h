// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "patch_table.h"

#include <cstddef>

namespace zolt::testing {

// Option `number` (1 to 16) alone.
inline RewriteOptions Only(std::size_t number) {
    RewriteOptions options;
    options.set(number - 1);
    return options;
}

} // namespace zolt::testing
