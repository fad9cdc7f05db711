// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/main_window_table.h"
#include "win32/resource.h"

#include <windows.h>

// How the Win32 window makes the components of the main window's table.

// A component's window class and style; no class for a bevel, which the
// client area draws.
struct ControlClass {
    const wchar_t* name;
    DWORD style;
};
ControlClass ClassOf(zolt::MainWindowTable::Kind kind);

// The edge that DrawEdge draws for a bevel.
UINT EdgeOf(zolt::MainWindowTable::Kind kind);

// IDC_LABEL1 + n - 1 for Label n, and so on; 0 for a bevel.
int IdOf(const zolt::MainWindowTable::Component& component);

const wchar_t* FaceNameOf(const zolt::MainWindowTable::Face& face);

// `height` is the characters' height in pixels, not the cell's; the font is
// the caller's to delete.
HFONT CreateFace(const zolt::MainWindowTable::Face& face, int height);
