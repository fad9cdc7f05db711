// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/patch_table.h"

#include <algorithm>

namespace zolt {

// Overwrites each chosen option's values in place with its digits from PatchTable, leaving the
// block's length as it was.
void PatchSaveBlock(SaveBlock& block, const RewriteOptions& options) {
    for (std::size_t index = 0; index < OptionCount; ++index) {
        if (!options.test(index)) {
            continue;
        }
        const PatchOption& option = PatchTable[index];
        for (std::size_t start : option.valueStarts()) {
            // Copies digits without a terminator: option 16 fills bytes 29 to 33 with 60000.
            std::ranges::copy(option.digits, block.begin() + start);
        }
    }
}

} // namespace zolt
