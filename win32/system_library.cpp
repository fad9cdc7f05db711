// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/system_library.h"

#include "win32/application.h"
#include "rewrite/text_conversion_windows.h"

#include <string>

FARPROC SystemProcedure(const wchar_t* library, const char* name) {
    // From the system folder alone, so that a DLL of the same name next to
    // the program or in the current folder is never taken for it.
    if (const HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
        if (const FARPROC procedure = GetProcAddress(module, name)) {
            return procedure;
        }
    }
    TApplication::Instance().ShowMessageBox(zolt::Utf8(library) + " を読み込めませんでした。",
                                            "zolt", MB_OK | MB_ICONERROR);
    return nullptr;
}
