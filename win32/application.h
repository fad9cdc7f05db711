// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include <windows.h>

// Sent to the main window after a message of the loop moved the focus: the
// focus moves between its controls without telling the window itself.
inline constexpr UINT WM_FOCUSMOVED = WM_APP + 1;

// The message loop, and what every handler shares: message boxes, the error
// guard and help.
class TApplication {
public:
    static TApplication& Instance();

    // The owner of every message box, so that each is modal to it; null
    // before the window exists and after the loop.
    HWND MainForm = nullptr;

    // Text and caption in UTF-8; the button that closed the box (IDOK, IDYES,
    // IDNO), or 0 when it could not be shown.
    int ShowMessageBox(std::string_view text, std::string_view caption, UINT flags);

    // What a handler threw: an exception's message, or a text of its own for
    // one that is no std::exception.
    void ShowErrorBox(const std::exception& error);
    void ShowUnknownErrorBox();

    // No exception may unwind through a window procedure into the system's
    // code: whatever the handler throws is shown in a box, and the program
    // goes on.
    template <class Handler> void Guard(Handler&& handler) noexcept {
        try {
            handler();
        } catch (const std::exception& error) {
            ShowErrorBox(error);
        } catch (...) {
            ShowUnknownErrorBox();
        }
    }

    // Opens the help file's document with the program that Windows opens
    // .html with; false after a box that says why it could not.
    bool ShowHelp(std::string_view helpFile);

    // The main window's, null until made. The loop relays them the mouse
    // messages, as they do not subclass the controls (that would put every
    // message of every control through them).
    HWND Tooltips = nullptr;

    // The accelerators see the message before IsDialogMessageW, which takes
    // every message for the window and its controls, Ctrl+O and F1 too.
    void Dispatch(MSG& message, HACCEL accelerators);

    // Dispatches messages until the main window is closed.
    void Run(HACCEL accelerators);

private:
    TApplication() = default;

    // NAME.html next to the program for the help file NAME.hlp, as built and
    // as installed.
    std::filesystem::path HelpDocument(std::string_view helpFile) const;
};
