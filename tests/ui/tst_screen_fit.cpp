// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a real X display with a window manager, which frames it; run
// on screens of several sizes and scale factors.
#include "main_form.h"

#include "test_main.h"

#include <QScreen>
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

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void wholeWindowIsInTheWorkAreaOfItsScreen();
};

// The whole frame, and so every component, lies in the work area. The window
// is at its stored place where its frame fits there; otherwise it is moved,
// along each direction, only as far as the edge that it would cross.
void ScreenFitTest::wholeWindowIsInTheWorkAreaOfItsScreen() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY2(!form.windowHandle()->frameMargins().isNull(), "the window manager frames it");
    const QRect area = form.screen()->availableGeometry();
    QTRY_VERIFY2(area.contains(form.frameGeometry()),
                 qPrintable(Shown(form.frameGeometry()) + " in " + Shown(area)));

    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->isVisible() && !widget->isWindow()) {
            const QRect place(widget->mapToGlobal(QPoint(0, 0)), widget->size());
            QVERIFY2(area.contains(place), qPrintable(widget->objectName() + " " + Shown(place)));
        }
    }
    const QRect frame = form.frameGeometry();
    const int areaRight = area.x() + area.width(), areaBottom = area.y() + area.height();
    QCOMPARE(frame.x(), 207 + frame.width() <= areaRight ? 207 : areaRight - frame.width());
    QCOMPARE(frame.y(), 235 + frame.height() <= areaBottom ? 235 : areaBottom - frame.height());
}

QObject* CreateTestObject() {
    return new ScreenFitTest;
}

#include "tst_screen_fit.moc"
