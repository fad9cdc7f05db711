// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

// The main window as it must be, from main_window.txt: written apart from
// the table that the windows are built from, so that the two check each
// other.
namespace zolt::testing {

struct ExpectedComponent {
    std::string_view name;        // Label1, CheckBox16, ...; Form1 is the window
    std::string_view kind;        // label, lowered bevel, check box, push button, ...
    int left, top, width, height; // at 96 dpi; a label's is that of its text
    std::string_view text;
    std::string_view hint;
    int tabOrder;      // -1: takes no focus
    bool proportional; // the face: the proportional Gothic, or the fixed-pitch one
    int pixels;        // the face's character height
};

// Form1, the window; every component of its client area in the order in
// which the window creates them; then the status bar and its first panel.
std::span<const ExpectedComponent> ExpectedComponents();
// The component of that name; aborts the test program if there is none.
const ExpectedComponent& Expected(std::string_view name);
// The names of the components that take the focus, in the order of Tab.
std::span<const std::string_view> ExpectedTabOrder();

// The menu bar: each menu with its one item and the item's shortcut.
struct ExpectedMenu {
    std::string_view title;
    std::string_view item;
    std::string_view shortcut;
};
inline constexpr ExpectedMenu ExpectedMenus[] = {
    {"File(&F)", "Open(&O)", "Ctrl+O"},
    {"Help(&H)", "ヘルプ", "F1"},
};

} // namespace zolt::testing
