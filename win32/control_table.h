// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resource.h"

#include <array>
#include <string_view>

#include <windows.h>

// The faces of the window: the fixed-pitch Gothic of the window font, and the
// proportional one of the three titles, in character heights.
enum class Face { Window12, Title19, Title27, Title15 };

// One component of the client area, placed in pixels at 96 dpi from its
// top-left corner. A label is sized to its text from its place.
struct ControlSpec {
    const wchar_t* className; // null for a bevel, which the client area draws
    const char* name;
    int id;
    std::string_view text; // UTF-8
    std::string_view hint; // the tooltip, if any
    int x, y, width, height;
    DWORD style; // window style; for a bevel the DrawEdge edge
    Face face;
};

// Every component of the client area, in the order in which the window
// creates them: the order of Tab for those that take the focus.
extern const std::array<ControlSpec, 25> ClientControls;

// Where the contents of the client area end, for its scroll bars.
inline constexpr SIZE ClientContents{346, 532};
