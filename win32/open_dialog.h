// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include <windows.h>

// The common Open dialog, with the one filter for saves; FileName is kept
// from one Execute to the next.
class TOpenDialog {
public:
    // The full path of the last confirmed choice, or of a dropped file;
    // empty until the first.
    std::filesystem::path FileName;

    // Modal over `owner`, starting at FileName; true, and FileName the chosen
    // path, when the user confirmed, else FileName stays (also after the box
    // that says comdlg32 could not be loaded). A name of no file is taken as
    // typed, for the rewrite to refuse with its own notice.
    bool Execute(HWND owner);
};
