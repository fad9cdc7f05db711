// SPDX-License-Identifier: GPL-3.0-or-later
// Started by startup_bench: shows either zolt's main window, through the same
// entry as zolt, or the least Qt Widgets window with one line of Japanese in
// the same Gothic face. Once the window has painted for the first time it
// prints the monotonic clock in nanoseconds and ends.

#include "ui/application.h"
#include "ui/win_main.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            qobject_cast<QMainWindow*>(static_cast<QWidget*>(watched)->window())) {
            painted_ = true;
            // Once this paint and the flush that follows it are done.
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool painted_ = false;
};

int RunFloor(int argc, char** argv) {
    QApplication application(argc, argv);
    FirstPaint firstPaint;
    application.installEventFilter(&firstPaint);
    QMainWindow window;
    auto* label = new QLabel(QStringLiteral("改造プログラム"));
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(12);
    label->setFont(font);
    window.setCentralWidget(label);
    window.show();
    return application.exec();
}

int RunZolt(int argc, char** argv) {
    TApplication application(argc, argv);
    FirstPaint firstPaint;
    application.installEventFilter(&firstPaint);
    return WinMain(application);
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "floor") == 0) {
        return RunFloor(argc, argv);
    }
    return RunZolt(argc, argv);
}
