// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// Functions of Windows' own DLLs that the window needs only now and then:
// shell32 for a drop and for help, comdlg32 for the Open dialog. Loaded on
// their first use rather than at start, which they would make slower and
// larger; once loaded, a DLL stays for the program's life.
//
// SystemFunction<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW")
// is the function, or null after an error box that names the DLL when it
// cannot be loaded from the system folder or lacks the function.
FARPROC SystemProcedure(const wchar_t* library, const char* name);

template <class Function> Function* SystemFunction(const wchar_t* library, const char* name) {
    // Through void (*)(), the type that stands for any function.
    return reinterpret_cast<Function*>(
        reinterpret_cast<void (*)()>(SystemProcedure(library, name)));
}
