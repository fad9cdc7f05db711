// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a real X display with a window manager, which frames it; run
// on screens of several sizes and scale factors.
#include "ui/help_viewer.h"
#include "ui/main_form.h"

#include "tests/ui/test_main.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace {

QString Shown(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// Waits until the window manager has framed the window and the frame is in
// the work area.
bool FramedInWorkArea(const QWidget& window) {
    return QTest::qWaitFor([&] { return !window.windowHandle()->frameMargins().isNull(); }) &&
           QTest::qWaitFor([&] {
               return window.screen()->availableGeometry().contains(window.frameGeometry());
           });
}

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void wholeWindowIsInTheWorkAreaOfItsScreen();
    void tabScrollsTheFocusedComponentIntoView();
    void helpWindowIsInTheWorkAreaOfItsScreen();
};

// The whole frame lies in the work area, and so does every component, once
// scrolled to where a window lower than its contents scrolls. The window is
// at its stored place where its frame fits there; otherwise it is moved,
// along each direction, only as far as the edge that it would cross. Made
// lower, it scrolls only up and down.
void ScreenFitTest::wholeWindowIsInTheWorkAreaOfItsScreen() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect area = form.screen()->availableGeometry();
    QVERIFY2(FramedInWorkArea(form),
             qPrintable(Shown(form.frameGeometry()) + " in " + Shown(area)));

    auto* scrollArea = form.findChild<QScrollArea*>(QStringLiteral("ClientArea"));
    QVERIFY(!scrollArea->horizontalScrollBar()->isVisible());
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        // The contents as a whole show through the viewport, which is checked.
        if (widget->isVisible() && !widget->isWindow() && widget != scrollArea->widget()) {
            if (scrollArea->widget()->isAncestorOf(widget)) {
                scrollArea->ensureWidgetVisible(widget, 0, 0);
            }
            // The window manager may still report a place it had before.
            const auto place = [widget] {
                return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
            };
            QTRY_VERIFY2(area.contains(place()),
                         qPrintable(widget->objectName() + " " + Shown(place())));
        }
    }
    const QRect frame = form.frameGeometry();
    const int areaRight = area.x() + area.width(), areaBottom = area.y() + area.height();
    QCOMPARE(frame.x(), 207 + frame.width() <= areaRight ? 207 : areaRight - frame.width());
    QCOMPARE(frame.y(), 235 + frame.height() <= areaBottom ? 235 : areaBottom - frame.height());
}

// Tab through every component: each one that takes the focus is scrolled
// into the visible part of the window.
void ScreenFitTest::tabScrollsTheFocusedComponentIntoView() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(FramedInWorkArea(form));
    const QWidget* viewport =
        form.findChild<QScrollArea*>(QStringLiteral("ClientArea"))->viewport();
    for (int press = 0; press < 20; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget* focused = QApplication::focusWidget();
        const QRect place(focused->mapTo(viewport, QPoint(0, 0)), focused->size());
        QVERIFY2(viewport->rect().contains(place),
                 qPrintable(focused->objectName() + " " + Shown(place)));
    }
}

// The help window fits the work area too, however large its stored size at
// the screen's scale.
void ScreenFitTest::helpWindowIsInTheWorkAreaOfItsScreen() {
    HelpViewer help;
    help.ShowTopic(QStringLiteral("ZOLT.hlp"), 1);
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QVERIFY2(FramedInWorkArea(help), qPrintable(Shown(help.frameGeometry()) + " in " +
                                                Shown(help.screen()->availableGeometry())));
}

QObject* CreateTestObject() {
    return new ScreenFitTest;
}

#include "tst_screen_fit.moc"
