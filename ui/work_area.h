// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

// The work area of the screen that the window's frame is on.
QRect WorkAreaOf(const QWidget& window);

// Made no larger than the area, then moved the least that puts its whole
// frame inside; a window that fits keeps its place and size.
void FitIntoArea(QWidget& window, const QRect& area);
