// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"
#include "ui/main_form.h"

#include "tests/ui/modal_box.h"
#include "tests/ui/test_main.h"

#include <QAction>
#include <QFont>
#include <QFontDatabase>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void standInsAreNamedOnlyForMissingFaces();
    void errorBoxAddsOneFullStop_data();
    void errorBoxAddsOneFullStop();
    void exceptionInAHandlerIsShownAndTheProgramGoesOn_data();
    void exceptionInAHandlerIsShownAndTheProgramGoesOn();
    // Last: from here on the application has its main window.
    void closingTheMainWindowEndsTheRunWithHelpOpen();
};

// Run also under a Japanese locale, where Qt lists the IPA faces by their
// Japanese names, and with no font at all.
void ApplicationTest::standInsAreNamedOnlyForMissingFaces() {
    for (const QString& face : {QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic")}) {
        QVERIFY2(QFont::substitutes(face).isEmpty() == QFontDatabase::hasFamily(face),
                 qPrintable(face + ": " + QFont::substitutes(face).join(u',')));
    }
}

void ApplicationTest::errorBoxAddsOneFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    // The full stop is added whatever the message holds: an empty one becomes ".", and one that
    // ends in a full stop ends in two.
    QTest::newRow("empty") << QString() << QStringLiteral(".");
    QTest::newRow("plain") << QStringLiteral("メモリ不足") << QStringLiteral("メモリ不足.");
    QTest::newRow("full stop already")
        << QStringLiteral("Out of memory.") << QStringLiteral("Out of memory..");
}

void ApplicationTest::errorBoxAddsOneFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    const int boxes = AnswerBoxes(
        [&] { TApplication::Instance()->ShowErrorBox(std::runtime_error(message.toStdString())); },
        [&](QMessageBox& box) {
            QCOMPARE(box.text(), text);
            QCOMPARE(box.windowTitle(), QStringLiteral("tst_application"));
            QCOMPARE(box.icon(), QMessageBox::Critical);
            QCOMPARE(box.buttons().size(), 1);
            box.button(QMessageBox::Ok)->click();
        });
    QCOMPARE(boxes, 1);
}

void ApplicationTest::exceptionInAHandlerIsShownAndTheProgramGoesOn_data() {
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("text");
    // Only a std::exception carries a message to show; the thrown int must give the fixed text for
    // an unknown error.
    QTest::newRow("std::exception") << true << QStringLiteral("ハンドラーの失敗.");
    QTest::newRow("int") << false << QStringLiteral("原因不明のエラーが発生しました.");
}

void ApplicationTest::exceptionInAHandlerIsShownAndTheProgramGoesOn() {
    QFETCH(bool, standard);
    QFETCH(QString, text);
    QPushButton button(QStringLiteral("壊れたボタン"));
    int clicks = 0;
    connect(&button, &QPushButton::clicked, [&] {
        // Counted before the throw, so that a click whose handler fails still counts.
        ++clicks;
        if (standard) {
            throw std::runtime_error("ハンドラーの失敗");
        }
        throw 42;
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    QStringList texts;
    const auto click = [&] { QTest::mouseClick(&button, Qt::LeftButton); };
    const auto answer = [&](QMessageBox& box) {
        texts << box.text();
        box.button(QMessageBox::Ok)->click();
    };
    QCOMPARE(AnswerBoxes(click, answer), 1);
    // The first exception must not have stopped event handling: a timer still has to fire, and a
    // second click has to reach the handler and bring up its own box.
    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    QTRY_VERIFY(timerRan);
    QCOMPARE(AnswerBoxes(click, answer), 1);

    QCOMPARE(clicks, 2);
    QCOMPARE(texts, QStringList(2, text));
}

void ApplicationTest::closingTheMainWindowEndsTheRunWithHelpOpen() {
    TApplication* application = TApplication::Instance();
    Form1 = application->CreateForm<TForm1>();
    // Creating the form must not show it; the run has not begun yet.
    QVERIFY(!Form1->isVisible());

    bool helpWasOpen = false;
    // Fires once Run is handling events. It opens the help, and the inner timer looks for the help
    // window on a later turn of the loop, then closes the main window while the help is still up.
    QTimer::singleShot(0, [&] {
        Form1->findChild<QAction*>(QStringLiteral("K1"))->trigger();
        QTimer::singleShot(0, [&] {
            for (const QWidget* window : QApplication::topLevelWidgets()) {
                helpWasOpen = helpWasOpen || (window->isVisible() && window != Form1 &&
                                              window->windowTitle() == QStringLiteral("ヘルプ"));
            }
            Form1->close();
        });
    });
    // Should the open help window keep the run alive, this ends it after ten seconds, so that the
    // test fails instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    bool watchdogFired = false;
    connect(&watchdog, &QTimer::timeout, [&] {
        watchdogFired = true;
        QApplication::quit();
    });
    watchdog.start(10000);

    application->Run();
    QVERIFY(helpWasOpen);
    QVERIFY2(!watchdogFired, "closing the main window must end the run");
}

QObject* CreateTestObject() {
    // Made with new and without a parent, since main holds it in a unique_ptr.
    return new ApplicationTest;
}

#include "tst_application.moc"
