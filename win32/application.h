// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include <windows.h>

// Sent to the main window when a message that the loop handled moved the
// focus (Tab, an arrow key, a mnemonic, a click).
inline constexpr UINT WM_FOCUSMOVED = WM_APP + 1;

// The one application object: it runs the message loop, shows every message
// box and every error that leaves a handler, and opens help.
class TApplication {
public:
    static TApplication& Instance();

    // The main window, once it exists; message boxes are owned by it.
    HWND MainForm = nullptr;

    // A modal MessageBoxW owned by the main window, with UTF-8 text and
    // caption and the flag word as given; the identifier of the button that
    // closed it (IDOK 1, IDYES 6, IDNO 7), or 0 when it could not be shown.
    int ShowMessageBox(std::string_view text, std::string_view caption, UINT flags);

    // The error's message with a full stop, captioned "zolt", with the
    // stop-sign icon; the same with a text of its own for an exception that
    // carries no message.
    void ShowErrorBox(const std::exception& error);
    void ShowUnknownErrorBox();

    // Runs a handler inside the error guard: whatever it throws is shown in
    // an error box, and the program goes on.
    template <class Handler> void Guard(Handler&& handler) noexcept {
        try {
            handler();
        } catch (const std::exception& error) {
            ShowErrorBox(error);
        } catch (...) {
            ShowUnknownErrorBox();
        }
    }

    // Opens the help file's document in the system's browser at its start, where its
    // first topic is, or says in a box that it is missing, that shell32 could
    // not be loaded or that nothing opened it; true when it was opened.
    bool ShowHelp(std::string_view helpFile);

    // The main window's tooltips, once they exist. They do not subclass the
    // controls they describe (that would put every message of every control
    // through them), so the loop hands them the mouse messages instead.
    HWND Tooltips = nullptr;

    // Handles one message of the loop: the tooltips see it if it is a mouse
    // message, then come the accelerators, the dialog keys (Tab, Shift+Tab,
    // Space), and the window itself; the main window hears when the focus
    // moved.
    void Dispatch(MSG& message, HACCEL accelerators);

    // Dispatches messages until the main window is closed.
    void Run(HACCEL accelerators);

private:
    TApplication() = default;

    // The help file's document, looked for next to the program: NAME.html.
    std::filesystem::path HelpDocument(std::string_view helpFile) const;
};
