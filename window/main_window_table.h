// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

// The main window as both windows build it. The check boxes take their
// captions and hints from the core's option table.
namespace zolt::MainWindowTable {

// Character height in pixels at 96 dpi; proportional Gothic for the titles,
// fixed-pitch for the rest.
struct Face {
    int pixels;
    bool proportional;
};

// The window font first, then the faces of the three titles.
inline constexpr auto Faces =
    std::to_array<Face>({{12, false}, {19, true}, {27, true}, {15, true}});
inline constexpr const Face& WindowFace = Faces[0];

enum class Kind { Label, LoweredBevel, RaisedBevel, CheckBox, Button };

// In pixels at 96 dpi, from the top-left corner of the client area below the
// menu bar.
struct Rect {
    int x, y, width, height;
};

struct Component {
    Kind kind;
    int number;               // in its name: Label1, Bevel2, CheckBox16 (option 16), Button1
    Rect place;               // a label is sized to its text from its top-left corner
    std::string_view caption; // for a check box: its option's
    std::string_view hint;    // the tooltip, if any; for a check box: its option's
    const Face* face;
};

// In the order in which the windows create them, which is the order of Tab.
extern const std::span<const Component> Components;

// The designer's name, such as CheckBox16.
std::string NameOf(const Component& component);
std::string_view CaptionOf(const Component& component);
std::string_view HintOf(const Component& component);

// The outer top-left corner on the screen, and the client area below the menu
// bar, at 96 dpi.
inline constexpr int Left = 207;
inline constexpr int Top = 235;
inline constexpr int ClientWidth = 353;
inline constexpr int ClientHeight = 562;

// Where the components of the client area end, for its scroll bars.
struct Extent {
    int width, height;
};
Extent ContentsExtent();

// The Qt status bar's height (the Win32 one sizes itself) and the width of its
// first panel, at 96 dpi.
inline constexpr int StatusBarHeight = 19;
inline constexpr int ChosenFilePanelWidth = 80;

} // namespace zolt::MainWindowTable
