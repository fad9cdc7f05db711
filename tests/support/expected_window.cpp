// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/expected_window.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace zolt::testing {

namespace {

using namespace std::string_view_literals;

// Turns the rows of the included table into one vector of ExpectedComponent, which is built on
// first use and then shared by all three lookups. The string views handed out point into static
// storage, so they stay valid until the program ends. A field that should be a number and is not,
// or a name that no row has, aborts the whole test program instead of failing one test.
constexpr std::string_view Rows[][10] = {
#include "main_window.inc"
};

// "-" stays -1, which ExpectedTabOrder reads as taking no focus. An empty field, or a number too
// large for int, aborts.
int Number(std::string_view field) {
    int number = -1;
    if (field != "-" &&
        std::from_chars(field.data(), field.data() + field.size(), number).ec != std::errc{}) {
        std::fprintf(stderr, "main_window.txt: not a number: %.*s\n", int(field.size()),
                     field.data());
        std::abort();
    }
    return number;
}

// The last field holds the face and its height: "PGothic 12" gives proportional = true and pixels
// = 12. Without a space, find returns npos and npos + 1 wraps to 0, so the whole field goes to
// Number, and a bare face name aborts there.
ExpectedComponent FromRow(const std::string_view (&row)[10]) {
    const std::string_view face = row[9];
    const std::size_t space = face.find(' ');
    return {row[0],
            row[1],
            Number(row[2]),
            Number(row[3]),
            Number(row[4]),
            Number(row[5]),
            row[6],
            row[7],
            Number(row[8]),
            face.substr(0, space) == "PGothic",
            Number(face.substr(space + 1))};
}

const std::vector<ExpectedComponent>& Components() {
    // Filled once and const from then on, so the references from Expected and the pointers in
    // ExpectedTabOrder never dangle.
    static const std::vector<ExpectedComponent> components = [] {
        std::vector<ExpectedComponent> all;
        for (const auto& row : Rows) {
            all.push_back(FromRow(row));
        }
        return all;
    }();
    return components;
}

} // namespace

std::span<const ExpectedComponent> ExpectedComponents() {
    return Components();
}

const ExpectedComponent& Expected(std::string_view name) {
    // A linear search; if two rows had the same name, the first would be found.
    const auto found = std::ranges::find(Components(), name, &ExpectedComponent::name);
    if (found == Components().end()) {
        std::fprintf(stderr, "main_window.txt: no component %.*s\n", int(name.size()), name.data());
        std::abort();
    }
    return *found;
}

std::span<const std::string_view> ExpectedTabOrder() {
    static const std::vector<std::string_view> order = [] {
        std::vector<const ExpectedComponent*> focused;
        for (const ExpectedComponent& component : Components()) {
            if (component.tabOrder >= 0) {
                focused.push_back(&component);
            }
        }
        // Sorts pointers, so the components keep their creation order. Tab orders 2, -1 and 0 give
        // the third name, then the first.
        std::ranges::sort(focused, {}, &ExpectedComponent::tabOrder);
        std::vector<std::string_view> names;
        for (const ExpectedComponent* component : focused) {
            names.push_back(component->name);
        }
        return names;
    }();
    return order;
}

} // namespace zolt::testing
