// SPDX-License-Identifier: GPL-3.0-or-later
// Starts one window and ends the process as soon as the window is shown and
// every first paint is done (the message queue is empty for the first time),
// for timing from outside:
//
//   win32_startup_probe zolt    zolt's main window, as zolt.exe builds and
//                               runs it
//   win32_startup_probe floor   the least window that is fair to compare:
//                               the same program resources (manifest, so
//                               common controls 6), the same common controls
//                               set up, and one label in each of zolt's two
//                               faces
//   win32_startup_probe components
//                               that least window with zolt's components
//                               instead of the two labels: each label, check
//                               box and button of the main window's table in
//                               its place, with its caption and face, and a
//                               status bar; no menu, scrolling, handler or
//                               hint
//
// No window is destroyed: the process ends at once, so that the time
// is that of starting alone. Given the Linux process id that Wine runs it
// in (win32_startup_probe zolt PID), it first prints the peak memory of that
// process, the VmHWM line of /proc/PID/status.

#include "win32/application.h"
#include "win32/control_table.h"
#include "win32/main_form.h"
#include "rewrite/text_conversion_windows.h"

#include <commctrl.h>

#include <array>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void DispatchUntilIdle(HACCEL accelerators) {
    MSG message;
    for (;;) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TApplication::Instance().Dispatch(message, accelerators);
        }
        if (!GetQueueStatus(QS_ALLINPUT)) {
            return;
        }
    }
}

// Through Wine's drive Z:, the root folder. Not /proc/self: Wine's server,
// another process, opens the files.
void PrintPeakMemory(const wchar_t* linuxProcess) {
    std::ifstream status(std::filesystem::path(L"Z:\\proc") / linuxProcess / L"status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            std::printf("%s\n", line.c_str());
        }
    }
    std::fflush(stdout);
}

HWND CreateLabel(HWND window, const wchar_t* text, int y, int height, const wchar_t* face) {
    const HWND label = CreateWindowExW(0, WC_STATICW, text, WS_CHILD | WS_VISIBLE, 16, y, 330,
                                       height, window, nullptr, nullptr, nullptr);
    const HFONT font = CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                   SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                   DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return label;
}

HWND CreateFloorWindow(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.hInstance = instance;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"Floor";
    RegisterClassExW(&windowClass);
    return CreateWindowExW(0, L"Floor", L"floor", WS_OVERLAPPEDWINDOW, 207, 235, 361, 608, nullptr,
                           nullptr, instance, nullptr);
}

HWND ShowFloorWindow(HINSTANCE instance) {
    const HWND window = CreateFloorWindow(instance);
    CreateLabel(window, L"改造プログラム", 48, 27, L"ＭＳ Ｐゴシック");
    CreateLabel(window, L"書き換える前にセーブデータをコピーしておいてください", 520, 12,
                L"ＭＳ ゴシック");
    ShowWindow(window, SW_SHOWNORMAL);
    return window;
}

HWND ShowComponentsWindow(HINSTANCE instance) {
    namespace table = zolt::MainWindowTable;
    const HWND window = CreateFloorWindow(instance);
    std::array<HFONT, table::Faces.size()> fonts{};
    for (std::size_t face = 0; face < fonts.size(); ++face) {
        fonts[face] = CreateFace(table::Faces[face], table::Faces[face].pixels);
    }
    for (const table::Component& component : table::Components) {
        const ControlClass controlClass = ClassOf(component.kind);
        if (!controlClass.name) {
            continue; // a bevel, which zolt paints
        }
        const table::Rect& place = component.place;
        const HWND control =
            CreateWindowExW(0, controlClass.name, zolt::Utf16(table::CaptionOf(component)).c_str(),
                            WS_CHILD | WS_VISIBLE | controlClass.style, place.x, place.y,
                            place.width, place.height, window, nullptr, instance, nullptr);
        const HFONT font = fonts[std::size_t(component.face - table::Faces.data())];
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    CreateWindowExW(0, STATUSCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0,
                    0, window, nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    return window;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    TApplication& application = TApplication::Instance();
    HACCEL accelerators = nullptr;
    if (argc >= 2 && std::wcscmp(argv[1], L"floor") == 0) {
        application.MainForm = ShowFloorWindow(instance);
    } else if (argc >= 2 && std::wcscmp(argv[1], L"components") == 0) {
        application.MainForm = ShowComponentsWindow(instance);
    } else {
        // Left to the end of the process, as the floor window is.
        const auto* form = new TForm1(instance);
        application.MainForm = form->Handle();
        ShowWindow(form->Handle(), SW_SHOWNORMAL);
        UpdateWindow(form->Handle());
        accelerators = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDR_ACCELERATORS));
    }
    DispatchUntilIdle(accelerators);
    if (argc == 3) {
        PrintPeakMemory(argv[2]);
    }
    TerminateProcess(GetCurrentProcess(), 0);
    return 0;
}
