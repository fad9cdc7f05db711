// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// The button that closed a box, as Windows' IDOK, IDYES and IDNO.
namespace MessageBoxResult {
inline constexpr int None = 0; // the box could not be shown
inline constexpr int Ok = 1;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace MessageBoxResult

// A box for the low 16 bits of the MessageBoxW style `flags`: OK or Yes/No,
// the four icons, and No as the default (Enter and Space) for DefaultButton2.
// None for a button style it cannot show. No other window of the program
// takes input while it is open.
int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, quint32 flags);
