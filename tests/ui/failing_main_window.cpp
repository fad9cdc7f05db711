// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the real program by start_failure_test.sh: building any main
// window throws, as a window description that cannot be read would.

#include <QMainWindow>

#include <stdexcept>

QMainWindow::QMainWindow(QWidget* parent, Qt::WindowFlags flags)
    : QWidget((throw std::runtime_error("メインウィンドウを作成できません"), parent), flags) {}
