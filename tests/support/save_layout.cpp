// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/save_layout.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace zolt::testing {

namespace {

using namespace std::string_view_literals;

// Keeps the layout as rows of text, each an option, an offset and the digits to write there.
// LayoutWritesOf picks out one option's rows and turns their offsets into numbers; the digits
// remain views into static storage.
constexpr std::string_view Rows[][3] = {
#include "save_layout.inc"
};

// The whole field must be a number: "", "-1" and "29x" all abort.
std::size_t Number(std::string_view field) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    if (error != std::errc{} || end != field.data() + field.size()) {
        std::fprintf(stderr, "save_layout.txt: not a number: %.*s\n", int(field.size()),
                     field.data());
        std::abort();
    }
    return number;
}

} // namespace

std::vector<LayoutWrite> LayoutWritesOf(int number) {
    std::vector<LayoutWrite> writes;
    for (const auto& [option, offset, digits] : Rows) {
        // An option may have several rows, which are returned in table order; a number that no row
        // has gives an empty vector.
        if (Number(option) == std::size_t(number)) {
            writes.push_back({Number(offset), digits});
        }
    }
    return writes;
}

RewriteOptions Options(std::initializer_list<int> numbers) {
    RewriteOptions options;
    for (const int number : numbers) {
        options.set(std::size_t(number - 1));
    }
    return options;
}

} // namespace zolt::testing
