// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/win_main.h"

#include "ui/application.h"
#include "ui/main_form.h"

// An exception from building the window or from its loop ends in one box and then the exit, as Run
// is not entered again.
int WinMain(TApplication& application) {
    try {
        Form1 = application.CreateForm<TForm1>();
        application.Run();
    } catch (const std::exception& error) {
        application.ShowErrorBox(error);
    } catch (...) {
        application.ShowUnknownErrorBox();
    }
    return 0;
}
