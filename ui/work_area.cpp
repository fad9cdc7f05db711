// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/work_area.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

// A frame whose centre is on no screen, as when it hangs mostly off the desktop, gets the screen
// that Qt holds for the window.
QRect WorkAreaOf(const QWidget& window) {
    const QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
    return (screen ? screen : window.screen())->availableGeometry();
}

void FitIntoArea(QWidget& window, const QRect& area) {
    const QSize margins = window.frameGeometry().size() - window.size();
    const QSize fitted = window.size().boundedTo(area.size() - margins);
    if (fitted != window.size()) {
        window.resize(fitted);
    }
    const QRect frame(window.frameGeometry().topLeft(), fitted + margins);
    // The outer max lets the left and top edges win. With an area of 0 to 99 and a frame of 50 to
    // 119, min(0, -20) gives -20 and max(-20, -50) keeps it.
    const QPoint shift(
        std::max(std::min(0, area.right() - frame.right()), area.left() - frame.left()),
        std::max(std::min(0, area.bottom() - frame.bottom()), area.top() - frame.top()));
    if (!shift.isNull()) {
        window.move(window.pos() + shift);
    }
}
