// SPDX-License-Identifier: GPL-3.0-or-later
// Started by startup_bench: shows zolt's main window, through the same entry
// as zolt; the least Qt Widgets window, one line of Japanese in the same
// Gothic face; or that least window with the main window's components, to
// tell what the window shows from what zolt does besides. Once the window has
// painted for the first time it prints the monotonic clock in nanoseconds and
// ends.

#include "ui/application.h"
#include "ui/win_main.h"
#include "window/main_window_table.h"
#include "window/window_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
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

// Each component of the main window's table in its place, with its caption
// and face, and the status bar: no menu, scrolling, hints, translations or
// handlers.
int RunComponents(int argc, char** argv) {
    namespace table = zolt::MainWindowTable;
    QApplication application(argc, argv);
    FirstPaint firstPaint;
    application.installEventFilter(&firstPaint);
    QMainWindow window;
    auto* client = new QWidget;
    for (const table::Component& component : table::Components) {
        const auto caption = QString::fromUtf8(table::CaptionOf(component));
        QWidget* widget = nullptr;
        switch (component.kind) {
        case table::Kind::Label:
            widget = new QLabel(caption, client);
            break;
        case table::Kind::LoweredBevel:
        case table::Kind::RaisedBevel: {
            auto* bevel = new QFrame(client);
            bevel->setFrameShape(component.place.height == 1 ? QFrame::HLine : QFrame::Panel);
            bevel->setFrameShadow(component.kind == table::Kind::LoweredBevel ? QFrame::Sunken
                                                                              : QFrame::Raised);
            widget = bevel;
            break;
        }
        case table::Kind::CheckBox:
            widget = new QCheckBox(caption, client);
            break;
        case table::Kind::Button:
            widget = new QPushButton(caption, client);
            break;
        }
        QFont font(component.face->proportional ? QStringLiteral("IPAPGothic")
                                                : QStringLiteral("IPAGothic"));
        font.setPixelSize(component.face->pixels);
        widget->setFont(font);
        const table::Rect& place = component.place;
        widget->setGeometry(place.x, place.y, place.width, place.height);
        if (component.kind == table::Kind::Label) {
            widget->adjustSize();
        }
    }
    window.setCentralWidget(client);
    QStatusBar* bar = window.statusBar();
    bar->setFixedHeight(table::StatusBarHeight);
    auto* label = new QLabel(QString::fromUtf8(zolt::WindowTexts::ChosenFileLabel));
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setFixedWidth(table::ChosenFilePanelWidth);
    bar->addWidget(label);
    auto* chosen = new QLabel;
    chosen->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(chosen, 1);
    window.resize(table::ClientWidth, table::ClientHeight);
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
    if (argc > 1 && std::strcmp(argv[1], "components") == 0) {
        return RunComponents(argc, argv);
    }
    return RunZolt(argc, argv);
}
