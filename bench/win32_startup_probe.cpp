// SPDX-License-Identifier: GPL-3.0-or-later
// Starts one window and ends once it is shown and every first paint is done
// (the message queue is empty for the first time), for timing from outside:
//
//   win32_startup_probe zolt    zolt's main window, as zolt.exe builds it
//   win32_startup_probe floor   the least Win32 window: one Japanese label in
//                               the same face

#include "main_form.h"

#include <commctrl.h>

#include <cwchar>
#include <memory>

namespace {

void RunUntilIdle() {
    MSG message;
    for (;;) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (!GetQueueStatus(QS_ALLINPUT)) {
            return;
        }
    }
}

void ShowFloorWindow(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.hInstance = instance;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"Floor";
    RegisterClassExW(&windowClass);
    const HWND window = CreateWindowExW(0, L"Floor", L"floor", WS_OVERLAPPEDWINDOW, 207, 235, 361,
                                        608, nullptr, nullptr, instance, nullptr);
    const HWND label = CreateWindowExW(0, WC_STATICW, L"改造プログラム", WS_CHILD | WS_VISIBLE, 16,
                                       16, 200, 16, window, nullptr, instance, nullptr);
    const HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH | FF_DONTCARE, L"ＭＳ ゴシック");
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    ShowWindow(window, SW_SHOWNORMAL);
    RunUntilIdle();
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (argc == 2 && std::wcscmp(argv[1], L"floor") == 0) {
        ShowFloorWindow(instance);
        return 0;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    const auto form = std::make_unique<TForm1>(instance);
    ShowWindow(form->Handle(), SW_SHOWNORMAL);
    RunUntilIdle();
    return 0;
}
