// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "text_output.h"
#include "window_texts.h"

#include <commctrl.h>
#include <shellapi.h>

TApplication& TApplication::Instance() {
    static TApplication application;
    return application;
}

int TApplication::ShowMessageBox(std::string_view text, std::string_view caption, UINT flags) {
    const std::wstring wideText = zolt::Utf16(text);
    const std::wstring wideCaption = zolt::Utf16(caption);
    if (MessageBoxFunction) {
        return MessageBoxFunction(wideText, wideCaption, flags);
    }
    return MessageBoxW(MainForm, wideText.c_str(), wideCaption.c_str(), flags);
}

void TApplication::ShowErrorBox(const std::exception& error) {
    ShowMessageBox(std::string(error.what()) + ".", "zolt", MB_OK | MB_ICONERROR);
}

void TApplication::ShowUnknownErrorBox() {
    ShowMessageBox(std::string(zolt::WindowTexts::UnknownError) + ".", "zolt",
                   MB_OK | MB_ICONERROR);
}

std::optional<std::wstring> TApplication::HelpDocument(std::string_view helpFile,
                                                       int context) const {
    std::wstring program(MAX_PATH, L'\0');
    DWORD length;
    while ((length = GetModuleFileNameW(nullptr, program.data(), DWORD(program.size()))) ==
           program.size()) {
        program.resize(program.size() * 2);
    }
    program.resize(length);
    const std::filesystem::path document = std::filesystem::path(program).parent_path() /
                                           zolt::PathFromArgument(helpFile).stem().concat(".html");
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(document, ignored) ||
        std::filesystem::file_size(document, ignored) == 0) {
        return std::nullopt;
    }
    std::wstring url = L"file:///" + document.generic_wstring();
    return url + L"#context-" + std::to_wstring(context);
}

bool TApplication::ShowHelpContext(std::string_view helpFile, int context) {
    const std::optional<std::wstring> document = HelpDocument(helpFile, context);
    if (!document) {
        ShowMessageBox("ヘルプファイル " + std::string(helpFile) + " が見つかりません。", "zolt",
                       MB_OK | MB_ICONERROR);
        return false;
    }
    return reinterpret_cast<INT_PTR>(ShellExecuteW(MainForm, L"open", document->c_str(), nullptr,
                                                   nullptr, SW_SHOWNORMAL)) > 32;
}

void TApplication::Dispatch(MSG& message, HACCEL accelerators) {
    if (Tooltips && message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST) {
        SendMessageW(Tooltips, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
    }
    if ((accelerators && TranslateAcceleratorW(MainForm, accelerators, &message)) ||
        IsDialogMessageW(MainForm, &message)) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void TApplication::Run(HACCEL accelerators) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        Dispatch(message, accelerators);
    }
}
