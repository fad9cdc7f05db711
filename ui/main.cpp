// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"
#include "ui/win_main.h"

// The application object must exist before WinMain, whose result becomes the exit code.
int main(int argc, char** argv) {
    TApplication application(argc, argv);
    return WinMain(application);
}
