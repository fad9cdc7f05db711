// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include <windows.h>

// The open-file dialog component: the common Open dialog with the one filter
// for saves, keeping the chosen file name between runs.
class TOpenDialog {
public:
    // The full path of the last confirmed choice, or of a dropped file;
    // empty until the first.
    std::filesystem::path FileName;

    // Runs the dialog modally over `owner`, its name field starting with
    // FileName; true, and FileName the chosen path, when the user confirmed.
    // A name typed for a file that does not exist is taken as it is. When
    // comdlg32 cannot be loaded, a box says so and FileName stays.
    bool Execute(HWND owner);
};
