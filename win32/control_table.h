// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resource.h"

#include <array>
#include <span>
#include <string_view>

#include <windows.h>

// A face of the window: its character height in pixels at 96 dpi, and its name.
struct Face {
    int height;
    const wchar_t* name;
};

// The faces of the window: first the fixed-pitch Gothic of the window font,
// then the proportional one of the three titles.
// clang-format off
inline constexpr auto Faces = std::to_array<Face>({
    {12, L"ＭＳ ゴシック"},
    {19, L"ＭＳ Ｐゴシック"},
    {27, L"ＭＳ Ｐゴシック"},
    {15, L"ＭＳ Ｐゴシック"},
});
// clang-format on
inline constexpr const Face& WindowFont = Faces[0];

// One component of the client area, placed in pixels at 96 dpi from its
// top-left corner. A label is sized to its text from its place.
struct ControlSpec {
    const wchar_t* className; // null for a bevel, which the client area draws
    int id;
    std::string_view text; // UTF-8
    std::string_view hint; // the tooltip, if any
    int x, y, width, height;
    DWORD style; // window style; for a bevel the DrawEdge edge
    const Face* face;
};

// Every component of the client area, in the order in which the window
// creates them: the order of Tab for those that take the focus.
extern const std::span<const ControlSpec> ClientControls;

// Where the contents of the client area end, for its scroll bars.
inline constexpr SIZE ClientContents{346, 532};
