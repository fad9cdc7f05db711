// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_box.h"

#include "tests/ui/modal_box.h"
#include "tests/ui/test_main.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QTest>
#include <QWindow>

// Checks ShowMessageBox, which takes Windows-style message box flags and returns Windows-style
// button numbers, against the QMessageBox that it really shows. Each test passes AnswerBoxes two
// callbacks, one that opens the box and one that inspects and closes it, and uses captured locals
// to bring what was seen back out of them. The box is modal, so the second callback runs while the
// first is still inside ShowMessageBox. Comparing the returned number of boxes with 1 or 0 shows
// whether a box appeared at all. Qt Test runs a slot once for each row that its namesake ending in
// _data adds.
class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void mapsStyleFlags_data();
    void mapsStyleFlags();
    void answersByKeyAndDefaultButton_data();
    void answersByKeyAndDefaultButton();
    void refusesAButtonStyleItCannotShow();
    void activeWindowIsActiveAgainOnceTheBoxCloses();
    void boxIsWideEnoughForItsCaption_data();
    void boxIsWideEnoughForItsCaption();
};

void MessageBoxTest::mapsStyleFlags_data() {
    // The values of a row must follow the order and the types of these columns, and QFETCH must
    // name the same types. That is why the flags carry the u suffix and the enum values are cast
    // to int.
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("result");

    const QStringList ok{QStringLiteral("OK")};
    // The ampersand marks the letter that answers the button and is part of button->text(), so it
    // belongs in the expected string.
    const QStringList yesNo{QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")};
    QTest::newRow("0x10 stop sign")
        << 0x10u << int(QMessageBox::Critical) << ok << int(QMessageBox::Ok) << 1;
    QTest::newRow("0x30 exclamation")
        << 0x30u << int(QMessageBox::Warning) << ok << int(QMessageBox::Ok) << 1;
    // The two buttons return different numbers, 6 for Yes and 7 for No, so the same flags take one
    // row for each.
    QTest::newRow("0x24 yes") << 0x24u << int(QMessageBox::Question) << yesNo
                              << int(QMessageBox::Yes) << 6;
    QTest::newRow("0x24 no") << 0x24u << int(QMessageBox::Question) << yesNo << int(QMessageBox::No)
                             << 7;
    // The low 16 bits of 0x7fff0024 are 0x0024, so this row expects just what 0x24 gives.
    QTest::newRow("high bits ignored")
        << 0x7fff0024u << int(QMessageBox::Question) << yesNo << int(QMessageBox::Yes) << 6;
    QTest::newRow("0x40 information")
        << 0x40u << int(QMessageBox::Information) << ok << int(QMessageBox::Ok) << 1;
}

void MessageBoxTest::mapsStyleFlags() {
    QFETCH(quint32, flags);
    QFETCH(int, icon);
    QFETCH(QStringList, buttons);
    QFETCH(int, press);
    QFETCH(int, result);

    const QString text = QStringLiteral("書き換えが終了しました");
    const QString caption = QStringLiteral("完了");
    // No button returns -1, so the value left here cannot pass for an answer.
    int shownResult = -1;
    const int boxes =
        AnswerBoxes([&] { shownResult = ShowMessageBox(nullptr, text, caption, flags); },
                    [&](QMessageBox& box) {
                        QCOMPARE(box.text(), text);
                        QCOMPARE(box.windowTitle(), caption);
                        QCOMPARE(int(box.icon()), icon);
                        QStringList shownButtons;
                        for (QAbstractButton* button : box.buttons()) {
                            shownButtons << button->text();
                        }
                        // List equality also checks the order, so Yes has to come before No.
                        QCOMPARE(shownButtons, buttons);
                        box.button(QMessageBox::StandardButton(press))->click();
                    });
    QCOMPARE(boxes, 1);
    QCOMPARE(shownResult, result);
}

// Keys reach the box as the user's do, through its window to the focused
// button: Enter and Space answer the default, a letter or Alt and a letter
// the button that it names, Esc and a close by the window manager No. With
// the second-button bit, No is the default; without it, Yes.
void MessageBoxTest::answersByKeyAndDefaultButton_data() {
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");

    // clang-format off
    QTest::newRow("default No: Return")   << 0x124u << "Return"      << 7;
    QTest::newRow("default No: Enter")    << 0x124u << "Enter"       << 7;
    QTest::newRow("default No: Space")    << 0x124u << "Space"       << 7;
    QTest::newRow("default No: Esc")      << 0x124u << "Esc"         << 7;
    QTest::newRow("default No: closed")   << 0x124u << "close"       << 7;
    QTest::newRow("default No: N")        << 0x124u << "N"           << 7;
    QTest::newRow("default No: Y")        << 0x124u << "Y"           << 6;
    QTest::newRow("default No: Alt+Y")    << 0x124u << "Alt+Y"       << 6;
    QTest::newRow("default No: click はい") << 0x124u << "click はい" << 6;
    QTest::newRow("default Yes: Return")  << 0x24u  << "Return"      << 6;
    QTest::newRow("default Yes: Space")   << 0x24u  << "Space"       << 6;
    QTest::newRow("default Yes: Esc")     << 0x24u  << "Esc"         << 7;
    // 0x130 sets the second-button bit on a box with a single button, and Return must still answer
    // OK.
    QTest::newRow("OK box: Return")       << 0x130u << "Return"      << 1;
    // clang-format on
}

void MessageBoxTest::answersByKeyAndDefaultButton() {
    QFETCH(quint32, flags);
    QFETCH(QString, answer);
    QFETCH(int, result);

    int shownResult = -1;
    const int boxes = AnswerBoxes(
        [&] {
            shownResult = ShowMessageBox(nullptr, QStringLiteral("このまま書き換えますか？"),
                                         QStringLiteral("書き換え確認"), flags);
        },
        [&](QMessageBox& box) {
            QWindow* window = box.windowHandle();
            if (answer == "Return") {
                QTest::keyClick(window, Qt::Key_Return);
            } else if (answer == "Enter") {
                // Qt tells the keypad's Enter from the main Return key, so each has a row of its
                // own.
                QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
            } else if (answer == "Space") {
                QTest::keyClick(window, Qt::Key_Space);
            } else if (answer == "Esc") {
                QTest::keyClick(window, Qt::Key_Escape);
            } else if (answer == "close") {
                box.close();
            } else if (answer == "N") {
                QTest::keyClick(window, Qt::Key_N);
            } else if (answer == "Y") {
                QTest::keyClick(window, Qt::Key_Y);
            } else if (answer == "Alt+Y") {
                QTest::keyClick(window, Qt::Key_Y, Qt::AltModifier);
            } else {
                // Any answer not matched above ends here, so a new kind of answer needs its own
                // branch or it will click Yes.
                QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
            }
            // A key that answered nothing leaves the box open: the test
            // fails rather than waits.
            if (!QTest::qWaitFor([&] { return !box.isVisible(); }, 2000)) {
                box.done(-1);
            }
        });
    QCOMPARE(boxes, 1);
    QCOMPARE(shownResult, result);
}

// The low four bits choose the buttons. 0x13 is the stop sign 0x10 plus button style 3, so a known
// icon does not save an unknown style. The refusal is the result 0 with no box shown.
void MessageBoxTest::refusesAButtonStyleItCannotShow() {
    for (const quint32 flags : {0x01u, 0x13u, 0x05u}) {
        int result = -1;
        // The second callback is there for a box that should not appear: rejecting it lets the
        // call return, and the count of boxes then fails the test.
        const int boxes = AnswerBoxes([&] { result = ShowMessageBox(nullptr, {}, {}, flags); },
                                      [](QMessageBox& box) { box.reject(); });
        QCOMPARE(boxes, 0);
        QCOMPARE(result, 0);
    }
}

void MessageBoxTest::activeWindowIsActiveAgainOnceTheBoxCloses() {
    QWidget window;
    window.show();
    // Without this wait the window might not be active yet, and finding it inactive under the box
    // would prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Starts as true so that the check below fails if the callback never runs.
    bool activeWhileOpen = true;
    AnswerBoxes(
        [&] { ShowMessageBox(&window, QStringLiteral("本文"), QStringLiteral("題"), 0x30); },
        [&](QMessageBox& box) {
            activeWhileOpen = window.isActiveWindow();
            box.button(QMessageBox::Ok)->click();
        });
    QVERIFY(!activeWhileOpen);
    // Activation comes back through the window system's events after the box has closed, so the
    // check is retried rather than made once.
    QTRY_VERIFY(window.isActiveWindow());
}

// However short its text, a box leaves its caption room in a bold title font
// between the buttons of a title bar that centres it: three of 18 pixels, 5
// apart, 8 from the edge, on either side. A long text keeps its width.
void MessageBoxTest::boxIsWideEnoughForItsCaption_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::newRow("a short text") << QStringLiteral("このファイル名は使えません")
                                  << QStringLiteral("ファイルオープンエラー");
    QTest::newRow("a shorter one") << QStringLiteral("済") << QStringLiteral("書き換え確認");
    QTest::newRow("a long text") << QString(40, QChar(u'長')) << QStringLiteral("終了");
}

void MessageBoxTest::boxIsWideEnoughForItsCaption() {
    QFETCH(QString, text);
    QFETCH(QString, caption);
    int width = 0;
    int textWidth = 0;
    AnswerBoxes([&] { ShowMessageBox(nullptr, text, caption, 0x10); },
                [&](QMessageBox& box) {
                    width = box.width();
                    // qt_msgbox_label is the object name that QMessageBox itself gives its text
                    // label.
                    textWidth = box.findChild<QWidget*>(QStringLiteral("qt_msgbox_label"))->width();
                    box.button(QMessageBox::Ok)->click();
                });
    QFont title = QApplication::font("QMessageBox");
    title.setBold(true);
    // The room beside the caption is 3 * 18 + 3 * 5 + 8 = 77 pixels on each side, 154 in all. It
    // is doubled although the buttons stand on one side, because a centred caption loses the same
    // space on the other.
    QVERIFY2(width >= QFontMetrics(title).horizontalAdvance(caption) + 2 * (3 * 18 + 3 * 5 + 8),
             qPrintable(QString::number(width)));
    QVERIFY(width > textWidth);
}

// The screen fit test defines this same global function, so the two must be linked into separate
// programs.
QObject* CreateTestObject() {
    return new MessageBoxTest;
}

#include "tst_message_box.moc"
