// SPDX-License-Identifier: GPL-3.0-or-later
// zolt.exe: the window under one error guard; the exit code is always 0.

#include "win32/application.h"
#include "win32/main_form.h"
#include "win32/resource.h"

#include <commctrl.h>

#include <memory>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    TApplication& application = TApplication::Instance();
    application.Guard([&] {
        const auto form = std::make_unique<TForm1>(instance);
        application.MainForm = form->Handle();
        ShowWindow(form->Handle(), show == SW_SHOWDEFAULT ? SW_SHOWNORMAL : show);
        // Every component painted at once, not one by one from the queue.
        UpdateWindow(form->Handle());
        application.Run(LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDR_ACCELERATORS)));
        application.MainForm = nullptr;
    });
    return 0;
}
