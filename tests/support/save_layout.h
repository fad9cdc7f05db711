// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/patch_table.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace zolt::testing {

// One run of digits that an option writes.
struct LayoutWrite {
    std::size_t offset;
    std::string_view digits;
};

// What option `number` (1 to 16) must write, worked out from the save layout
// rather than from the option table, so that the two check each other:
// characters begin 170 bytes apart at 438, their five two-digit values 6
// bytes apart; the money is five digits at 29.
std::vector<LayoutWrite> LayoutWritesOf(int number);

// The bytes with option `number`'s writes made, for any byte container.
template <class Bytes> Bytes PatchedByLayout(Bytes bytes, int number) {
    for (const LayoutWrite& write : LayoutWritesOf(number)) {
        for (std::size_t digit = 0; digit < write.digits.size(); ++digit) {
            bytes[write.offset + digit] = write.digits[digit];
        }
    }
    return bytes;
}

// The bytes with the writes of each option in `numbers` made.
template <class Bytes> Bytes PatchedByLayout(Bytes bytes, std::initializer_list<int> numbers) {
    for (const int number : numbers) {
        bytes = PatchedByLayout(bytes, number);
    }
    return bytes;
}

// The options numbered 1 to 16 as the window and the driver number them.
RewriteOptions Options(std::initializer_list<int> numbers);

// The bytes as a save of scenarios 15 to 25 holds them: the digit 1 at every
// place that the layout names, so that each option's writes show.
template <class Bytes> Bytes WithLayoutDigits(Bytes bytes) {
    for (int number = 1; number <= 16; ++number) {
        for (const LayoutWrite& write : LayoutWritesOf(number)) {
            for (std::size_t digit = 0; digit < write.digits.size(); ++digit) {
                bytes[write.offset + digit] = '1';
            }
        }
    }
    return bytes;
}

} // namespace zolt::testing
