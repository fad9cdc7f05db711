// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Resources of zolt.exe, shared by the resource script and the code.
#define IDR_MAINMENU 100
#define IDR_ACCELERATORS 101

// Menu items, which their accelerators send too.
#define IDM_OPENO1 200
#define IDM_K1 201

// Components, above IDOK and IDCANCEL, which the dialog keys send and the
// window ignores.
#define IDC_CLIENTAREA 900
#define IDC_CHECKBOX1 1001 // to IDC_CHECKBOX1 + 15 for CheckBox16
#define IDC_BUTTON1 1101
#define IDC_BUTTON2 1102
#define IDC_LABEL1 1201 // to IDC_LABEL1 + 4 for Label5
#define IDC_STATUSBAR1 1301
