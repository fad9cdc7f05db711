// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TApplication;

// The program entry once the application object exists: builds and runs the
// main window inside one error guard. Always returns 0, the exit code. It
// bears the name of the Windows entry because it does that entry's work here;
// main() creates the application object and hands over to it.
int WinMain(TApplication& application);
