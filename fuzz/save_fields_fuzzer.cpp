// SPDX-License-Identifier: GPL-3.0-or-later
// Any block and any choice of options: each option's fields hold the block's
// bytes at the places that the save layout names, and FirstForeignField finds
// the first of the chosen ones that is not all digits, or none when all are.
#include "fuzz/fuzz_checks.h"
#include "rewrite/save_fields.h"
#include "tests/support/save_layout.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

using zolt::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const zolt::RewriteOptions options(input.ConsumeIntegral<std::uint16_t>());
    const std::vector<std::uint8_t> bytes = input.ConsumeRemainingBytes<std::uint8_t>();
    zolt::SaveBlock block{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), block.size()), block.begin());

    std::optional<zolt::SaveField> firstForeign;
    for (std::size_t index = 0; index < zolt::OptionCount; ++index) {
        const std::vector<zolt::testing::LayoutWrite> layout =
            zolt::testing::LayoutWritesOf(int(index + 1));
        const std::vector<zolt::SaveField> fields = zolt::FieldsOf(block, index);
        Require(fields.size() == layout.size(), "an option has the layout's number of fields");
        for (std::size_t value = 0; value < fields.size(); ++value) {
            const auto start = block.begin() + std::ptrdiff_t(layout[value].offset);
            const std::string held(start, start + std::ptrdiff_t(layout[value].digits.size()));
            Require(fields[value].offset == layout[value].offset && fields[value].bytes == held,
                    "a field holds the block's bytes at the layout's place");
            const bool digits =
                std::all_of(held.begin(), held.end(), [](char c) { return c >= '0' && c <= '9'; });
            Require(fields[value].digits() == digits, "a field holds digits when its bytes are");
            if (options.test(index) && !digits && !firstForeign) {
                firstForeign = fields[value];
            }
        }
    }
    Require(zolt::FirstForeignField(block, options) == firstForeign,
            "FirstForeignField finds the first chosen field that is not all digits");
    return 0;
}
