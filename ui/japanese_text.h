// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

// Every text of the program is Japanese: Qt's own buttons and dialogs get
// their Japanese labels, and the IPA Gothic faces that the window asks for
// fall back, where missing, to Gothic faces of the same kind.
void InstallJapaneseText(QApplication& application);
