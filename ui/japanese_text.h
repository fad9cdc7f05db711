// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

// Every text of the program is Japanese: Qt's own buttons and dialogs get
// their Japanese labels, and the Windows face names that the window asks for
// fall back to Gothic faces that are there.
void InstallJapaneseText(QApplication& application);
