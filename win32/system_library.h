// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// shell32 (a drop, help) and comdlg32 (the Open dialog) are loaded on first
// use: linked, they would slow the start. A DLL once loaded stays.
//
// SystemFunction<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW")
// is the function, or null after a box that names the DLL when it cannot be
// loaded from the system folder or lacks the function.
FARPROC SystemProcedure(const wchar_t* library, const char* name);

template <class Function> Function* SystemFunction(const wchar_t* library, const char* name) {
    // Through void (*)(), which -Wcast-function-type lets match any function.
    return reinterpret_cast<Function*>(
        reinterpret_cast<void (*)()>(SystemProcedure(library, name)));
}
