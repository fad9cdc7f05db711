// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "help_viewer.h"
#include "main_form.h"

#include "modal_box.h"
#include "notice.h"
#include "test_main.h"
#include "window_texts.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

QTextBrowser* OpenHelpBrowser() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && dynamic_cast<HelpViewer*>(window)) {
            return window->findChild<QTextBrowser*>();
        }
    }
    return nullptr;
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void helpCommandAsksForTopicOneOfZoltHlpEachTime();
    void documentComesFromTheFirstFolderThatHoldsIt();
    void emptyOrUnreadableCopyGivesWayToTheNext();
    void missingDocumentIsSaidInTheHelpWindowOnly();
    void tableOfMessagesExplainsEveryNoticeOfTheWindows();
};

void HelpTest::helpCommandAsksForTopicOneOfZoltHlpEachTime() {
    TForm1 form;
    QAction* help = form.findChild<QAction*>(QStringLiteral("K1"));
    QVERIFY(help);
    QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));

    QStringList sources;
    for (int request = 0; request < 2; ++request) {
        TApplication::Instance()->SetHelpFile(QString());
        help->trigger();
        QCOMPARE(TApplication::Instance()->HelpFile(), QStringLiteral("ZOLT.hlp"));
        QTextBrowser* browser = OpenHelpBrowser();
        QVERIFY(browser);
        sources << browser->source().toString();
        QVERIFY(browser->toPlainText().contains(QStringLiteral("シナリオ１５～２５")));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("60000")));
    }
    QCOMPARE(sources, QStringList(2, QStringLiteral("qrc:/help/ZOLT.html#context-1")));
}

void HelpTest::documentComesFromTheFirstFolderThatHoldsIt() {
    QTemporaryDir empty;
    QTemporaryDir holding;
    QFile document(holding.filePath(QStringLiteral("ZOLT.html")));
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.write("<a name=\"context-1\"></a><p>local help</p>");
    document.close();

    HelpViewer viewer({empty.path(), holding.path(), QStringLiteral(":/help")});
    QVERIFY(viewer.ShowTopic(QStringLiteral("ZOLT.hlp"), 1));
    QTextBrowser* browser = viewer.findChild<QTextBrowser*>();
    QCOMPARE(browser->source().toLocalFile(), document.fileName());
    QVERIFY(!viewer.ShowTopic(QStringLiteral("ZOLT.hlp"), 2)); // no such topic
}

void HelpTest::emptyOrUnreadableCopyGivesWayToTheNext() {
    QTemporaryDir empty;
    QFile(empty.filePath(QStringLiteral("ZOLT.html"))).open(QIODevice::WriteOnly);
    QTemporaryDir unreadable;
    QFile shut(unreadable.filePath(QStringLiteral("ZOLT.html")));
    QVERIFY(shut.open(QIODevice::WriteOnly));
    shut.write("<a name=\"context-1\"></a><p>unreadable</p>");
    shut.close();
    shut.setPermissions({});
    const bool asRoot = shut.open(QIODevice::ReadOnly); // root reads it all the same

    HelpViewer viewer({empty.path(), unreadable.path(), QStringLiteral(":/help")});
    QVERIFY(viewer.ShowTopic(QStringLiteral("ZOLT.hlp"), 1));
    const QString source = viewer.findChild<QTextBrowser*>()->source().toString();
    QCOMPARE(source, asRoot ? QUrl::fromLocalFile(shut.fileName()).toString() + "#context-1"
                            : QStringLiteral("qrc:/help/ZOLT.html#context-1"));
}

void HelpTest::missingDocumentIsSaidInTheHelpWindowOnly() {
    QTemporaryDir empty;
    HelpViewer viewer({empty.path()});
    bool shown = true;
    const int boxes = AnswerBoxes([&] { shown = viewer.ShowTopic(QStringLiteral("ZOLT.hlp"), 1); },
                                  [](QMessageBox& box) { box.reject(); });
    QCOMPARE(boxes, 0);
    QVERIFY(!shown);
    QVERIFY(viewer.isVisible());
    QVERIFY(viewer.findChild<QTextBrowser*>()->toPlainText().contains(
        QStringLiteral("ZOLT.hlp が見つかりません")));
}

// Every notice that a window can show, but the one that says it is done
// (which the steps explain), has its row in the help page's table of
// messages.
void HelpTest::tableOfMessagesExplainsEveryNoticeOfTheWindows() {
    QFile page(QStringLiteral(":/help/ZOLT.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    using namespace zolt::Notices;
    namespace texts = zolt::WindowTexts;
    for (const zolt::Notice* notice :
         {&NoFile, &NoOption, &OpenFailed, &TooSmall, &ReadFailed, &WriteFailed, &WriteUndone,
          &NotConfirmed, &Busy, &FileChanged, &ChangedWhileRewriting, &Replaced, &LockFailed,
          &texts::UnusableName, &texts::DropOneFile,
          &texts::DropNoFolder, &texts::DropNotHere}) {
        // The page runs each text on in one line, where a box breaks it.
        const QString row = QStringLiteral("<tr><td>%1</td>")
                                .arg(QString::fromStdString(notice->text).remove(QLatin1Char('\n')));
        QVERIFY2(html.contains(row), qPrintable(row));
    }
}

QObject* CreateTestObject() {
    return new HelpTest;
}

#include "tst_help.moc"
