// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/option_list.h"

#include <charconv>

namespace zolt {
namespace {

// Reads a list such as "1-3,16" into a set of options in which number n is bit n - 1.
// ParseOptionList cuts the list at its commas and each item at its first dash, and
// ParseOptionNumber accepts a piece only if it is a number in range from end to end. One bad item
// voids the whole list.
std::optional<std::size_t> ParseOptionNumber(std::string_view text) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || number < 1 ||
        number > OptionCount) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::optional<RewriteOptions> ParseOptionList(std::string_view list) {
    RewriteOptions options;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        const std::size_t dash = item.find('-');
        const auto first = ParseOptionNumber(item.substr(0, dash));
        const auto last =
            dash == std::string_view::npos ? first : ParseOptionNumber(item.substr(dash + 1));
        // An empty item, as after the comma of "1,", fails as a number; so does the "2-3" left
        // after the first dash of "1-2-3".
        if (!first || !last || *first > *last) {
            return std::nullopt;
        }
        for (std::size_t number = *first; number <= *last; ++number) {
            options.set(number - 1);
        }
        if (comma == std::string_view::npos) {
            return options;
        }
        list.remove_prefix(comma + 1);
    }
}

} // namespace zolt
