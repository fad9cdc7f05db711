// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_layout.h"

namespace zolt::testing {

std::vector<LayoutWrite> LayoutWritesOf(int number) {
    if (number == 16) {
        return {{29, "60000"}};
    }
    std::vector<LayoutWrite> writes;
    for (std::size_t value = 0; value < 5; ++value) {
        // Option 3 starts at 438 + 170 * 2 = 778, so its values lie at 778, 784, 790, 796 and 802.
        writes.push_back({438 + 170 * std::size_t(number - 1) + 6 * value, "99"});
    }
    return writes;
}

RewriteOptions Options(std::initializer_list<int> numbers) {
    RewriteOptions options;
    for (const int number : numbers) {
        // Option 1 is bit 0 and option 16 is bit 15; a repeated number changes nothing.
        options.set(std::size_t(number - 1));
    }
    return options;
}

} // namespace zolt::testing
