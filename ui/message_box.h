// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// The identifiers a message box returns for the button that closed it.
namespace MessageBoxResult {
inline constexpr int None = 0; // the box could not be shown
inline constexpr int Ok = 1;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace MessageBoxResult

// Shows a modal box with the text and caption as given, the icon and buttons
// that the low 16 bits of the message-box style `flags` name (OK or Yes/No;
// stop sign, question, exclamation or information icon; No as the default
// button, which Enter and Space answer, where the second-button bit is set
// on Yes/No), and returns the identifier of the button that closed it; None
// for a button style it cannot show. No other window of the program takes
// input while it is open.
int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, quint32 flags);
