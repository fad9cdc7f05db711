// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TApplication;

// The program entry once the application object exists: builds and runs the
// main window inside one error guard. Always returns 0, the exit code.
int WinMain(TApplication& application);
