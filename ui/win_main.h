// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TApplication;

// Builds and runs the main window inside one error guard; the exit code is
// always 0. Named after the Windows entry, whose work it does here.
int WinMain(TApplication& application);
