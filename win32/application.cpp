// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/application.h"

#include "rewrite/notice.h"
#include "win32/system_library.h"
#include "rewrite/text_conversion.h"
#include "rewrite/text_conversion_windows.h"
#include "window/window_texts.h"

#include <commctrl.h>
#include <shellapi.h>

// The notices' flags go to MessageBoxW as they are.
namespace flags = zolt::MessageBoxFlags;
static_assert(flags::Ok == MB_OK && flags::YesNo == MB_YESNO && flags::IconError == MB_ICONERROR &&
              flags::IconQuestion == MB_ICONQUESTION && flags::IconWarning == MB_ICONWARNING &&
              flags::IconInformation == MB_ICONINFORMATION &&
              flags::DefaultButton2 == MB_DEFBUTTON2);

TApplication& TApplication::Instance() {
    static TApplication application;
    return application;
}

int TApplication::ShowMessageBox(std::string_view text, std::string_view caption, UINT flags) {
    // Both strings are named locals because MessageBoxW reads their buffers until the box closes.
    const std::wstring wideText = zolt::Utf16(text);
    const std::wstring wideCaption = zolt::Utf16(caption);
    return MessageBoxW(MainForm, wideText.c_str(), wideCaption.c_str(), flags);
}

// The full stop is added here, so messages are thrown without one.
void TApplication::ShowErrorBox(const std::exception& error) {
    ShowMessageBox(std::string(error.what()) + ".", "zolt", MB_OK | MB_ICONERROR);
}

void TApplication::ShowUnknownErrorBox() {
    ShowMessageBox(std::string(zolt::WindowTexts::UnknownError) + ".", "zolt",
                   MB_OK | MB_ICONERROR);
}

std::filesystem::path TApplication::HelpDocument(std::string_view helpFile) const {
    std::wstring program(MAX_PATH, L'\0');
    DWORD length;
    // A path that does not fit is cut and the buffer's whole size returned, so an equal length
    // means try again with twice the room: 260, then 520. A path that fits returns its length
    // without the terminator, which is always less than the size.
    while ((length = GetModuleFileNameW(nullptr, program.data(), DWORD(program.size()))) ==
           program.size()) {
        program.resize(program.size() * 2);
    }
    program.resize(length);
    // stem() drops any directory along with the extension, so only the bare name is looked up
    // beside the program.
    return std::filesystem::path(program).parent_path() /
           zolt::PathFromUtf8(helpFile).stem().concat(".html");
}

bool TApplication::ShowHelp(std::string_view helpFile) {
    const std::filesystem::path document = HelpDocument(helpFile);
    const std::string name = zolt::Utf8OfPath(document);
    std::error_code ignored;
    // The error_code overloads keep a file system error from throwing. An empty file counts as
    // missing; a size that cannot be read comes back as the largest value, not 0, and so goes on
    // to be opened.
    if (!std::filesystem::is_regular_file(document, ignored) ||
        std::filesystem::file_size(document, ignored) == 0) {
        ShowMessageBox(zolt::WindowTexts::HelpMissing(name), "zolt", MB_OK | MB_ICONERROR);
        return false;
    }
    const auto shellExecute =
        SystemFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    if (!shellExecute) {
        return false; // a box said why
    }
    // By its path: a file: URL with the topic's anchor is taken for a
    // program's name and opens nothing. The topic is at the page's start.
    const auto opened = reinterpret_cast<INT_PTR>(
        shellExecute(MainForm, L"open", document.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecuteW reports success as a value above 32; the HINSTANCE it returns is only a number
    // and no handle to free.
    if (opened <= 32) {
        ShowMessageBox(zolt::WindowTexts::HelpNotOpened(name), "zolt", MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

void TApplication::Dispatch(MSG& message, HACCEL accelerators) {
    // Taken before anything handles the message, since Tab in IsDialogMessageW, a click or a
    // handler may each move the focus. The comparison at the end then tells the main window once
    // per message, and it scrolls the focused control into view.
    const HWND focused = GetFocus();
    if (Tooltips && message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST) {
        SendMessageW(Tooltips, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
    }
    // A message that either call takes has been processed in full, so translating and dispatching
    // it again would handle it twice.
    if (!(accelerators && TranslateAcceleratorW(MainForm, accelerators, &message)) &&
        !IsDialogMessageW(MainForm, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (MainForm && GetFocus() != focused) {
        SendMessageW(MainForm, WM_FOCUSMOVED, 0, 0);
    }
}

void TApplication::Run(HACCEL accelerators) {
    MSG message;
    // GetMessageW returns 0 for WM_QUIT, which the main window posts when destroyed, and -1 on an
    // error; comparing with 0 ends the loop on both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        Dispatch(message, accelerators);
    }
}
