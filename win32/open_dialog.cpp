// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/open_dialog.h"

#include "win32/system_library.h"
#include "rewrite/text_conversion_windows.h"
#include "window/window_texts.h"

#include <commdlg.h>

#include <string>

bool TOpenDialog::Execute(HWND owner) {
    namespace texts = zolt::WindowTexts;
    const auto getOpenFileName =
        SystemFunction<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
    if (!getOpenFileName) {
        return false; // said so; the last choice stays
    }
    // Description and pattern, each ended by a zero; c_str()'s own ends the
    // list.
    std::wstring filter =
        zolt::Utf16(texts::OpenFilterName) + L'\0' + zolt::Utf16(texts::OpenFilterPattern) + L'\0';
    // Room for the longest path that Windows allows.
    std::wstring name(32768, L'\0');
    FileName.native().copy(name.data(), name.size() - 1);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = DWORD(name.size());
    dialog.Flags = OFN_EXPLORER;
    if (!getOpenFileName(&dialog)) {
        return false; // cancelled, or failed: both keep the last choice
    }
    FileName = name.c_str();
    return true;
}
