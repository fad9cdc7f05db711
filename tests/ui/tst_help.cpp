// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"
#include "ui/help_viewer.h"
#include "ui/main_form.h"

#include "tests/ui/modal_box.h"
#include "rewrite/notice.h"
#include "tests/ui/test_main.h"
#include "window/window_texts.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

// Checks the help from two sides. The first tests open it, through the main form's command or a
// HelpViewer of their own, and look at which document the browser shows and what happens when
// there is none. The last two read the page built into the program as plain HTML and search it for
// the very texts that the windows use, so a notice or menu text changed without the page makes
// them fail. OpenHelpBrowser finds the viewer that the application opened by going through the
// visible top-level windows, and gives null if there is none.
QTextBrowser* OpenHelpBrowser() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && dynamic_cast<HelpViewer*>(window)) {
            return window->findChild<QTextBrowser*>();
        }
    }
    return nullptr;
}

} // namespace

// Tests that make their own HelpViewer ask it for its browser directly; only the first needs
// OpenHelpBrowser, as the application holds that viewer.
class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void helpCommandAsksForTopicOneOfZoltHlpEachTime();
    void documentComesFromTheFirstFolderThatHoldsIt();
    void emptyOrUnreadableCopyGivesWayToTheNext();
    void missingDocumentIsSaidInTheHelpWindowOnly();
    void tableOfMessagesExplainsEveryNoticeOfTheWindows();
    void stepsNameEveryWayToChooseASaveAndTheQuestionsDefault();
};

namespace {

// A page that cannot be opened gives an empty string, so callers check for that first; otherwise
// every search would fail with a misleading text.
QString HelpPage() {
    QFile page(QStringLiteral(":/help/ZOLT.html"));
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

} // namespace

void HelpTest::helpCommandAsksForTopicOneOfZoltHlpEachTime() {
    TForm1 form;
    QAction* help = form.findChild<QAction*>(QStringLiteral("K1"));
    QVERIFY(help);
    QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));

    QStringList sources;
    for (int request = 0; request < 2; ++request) {
        // Cleared before each request, so that the name found afterwards was set by this trigger
        // and is not left over from the round before.
        TApplication::Instance()->SetHelpFile(QString());
        help->trigger();
        QCOMPARE(TApplication::Instance()->HelpFile(), QStringLiteral("ZOLT.hlp"));
        QTextBrowser* browser = OpenHelpBrowser();
        QVERIFY(browser);
        sources << browser->source().toString();
        QVERIFY(browser->toPlainText().contains(QStringLiteral("シナリオ１５～２５")));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("60000")));
    }
    // Topic 1 becomes the anchor "context-1" of the built-in page, the second time as well as the
    // first.
    QCOMPARE(sources, QStringList(2, QStringLiteral("qrc:/help/ZOLT.html#context-1")));
}

void HelpTest::documentComesFromTheFirstFolderThatHoldsIt() {
    QTemporaryDir empty;
    QTemporaryDir holding;
    QFile document(holding.filePath(QStringLiteral("ZOLT.html")));
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.write("<a name=\"context-1\"></a><p>local help</p>");
    document.close();

    // The folders are tried in order: the first has no document, the second has one, and the
    // built-in page after it must not be reached. The viewer is asked for ZOLT.hlp but looks for
    // ZOLT.html.
    HelpViewer viewer({empty.path(), holding.path(), QStringLiteral(":/help")});
    QVERIFY(viewer.ShowTopic(QStringLiteral("ZOLT.hlp"), 1));
    QTextBrowser* browser = viewer.findChild<QTextBrowser*>();
    QCOMPARE(browser->source().toLocalFile(), document.fileName());
    // The document written above has an anchor for topic 1 only, so a document that is found but
    // lacks the topic also gives false.
    QVERIFY(!viewer.ShowTopic(QStringLiteral("ZOLT.hlp"), 2)); // no such topic
}

void HelpTest::emptyOrUnreadableCopyGivesWayToTheNext() {
    QTemporaryDir empty;
    // Opening for writing is enough to create the file with no bytes in it; the temporary QFile
    // closes it at the end of the statement.
    QFile(empty.filePath(QStringLiteral("ZOLT.html"))).open(QIODevice::WriteOnly);
    QTemporaryDir unreadable;
    QFile shut(unreadable.filePath(QStringLiteral("ZOLT.html")));
    QVERIFY(shut.open(QIODevice::WriteOnly));
    shut.write("<a name=\"context-1\"></a><p>unreadable</p>");
    shut.close();
    // Takes away every permission, the owner's too, so that the file exists but an ordinary user
    // cannot open it.
    shut.setPermissions({});
    // Trying the open settles which result to expect: where it succeeds, the local copy is
    // readable and must be shown; where it fails, the viewer must pass over both folders to the
    // built-in page.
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
    // The handler is there to count: no box may come up, but if one did, rejecting it would let
    // the test go on to fail at the comparison below.
    const int boxes = AnswerBoxes([&] { shown = viewer.ShowTopic(QStringLiteral("ZOLT.hlp"), 1); },
                                  [](QMessageBox& box) { box.reject(); });
    QCOMPARE(boxes, 0);
    // The result is false although the window is shown, as the window itself carries the message.
    QVERIFY(!shown);
    QVERIFY(viewer.isVisible());
    QVERIFY(viewer.findChild<QTextBrowser*>()->toPlainText().contains(
        QStringLiteral("ZOLT.hlp が見つかりません")));
}

// Every notice that a window can show, but the one that says it is done
// (which the steps explain), has its row in the help page's table of
// messages.
void HelpTest::tableOfMessagesExplainsEveryNoticeOfTheWindows() {
    const QString html = HelpPage();
    QVERIFY(!html.isEmpty());
    using namespace zolt::Notices;
    namespace texts = zolt::WindowTexts;
    // The list is kept by hand: a new notice that a window can show has to be added here as well
    // as to the page.
    for (const zolt::Notice* notice :
         {&NoFile, &NoOption, &OpenFailed, &TooSmall, &ReadFailed, &WriteFailed, &WriteUndone,
          &NotConfirmed, &Busy, &FileChanged, &ChangedWhileRewriting, &Replaced, &LockFailed,
          &texts::UnusableName, &texts::DropOneFile,
          &texts::DropNoFolder, &texts::DropNotHere}) {
        // The page runs each text on in one line, where a box breaks it.
        const QString row = QStringLiteral("<tr><td>%1</td>")
                                .arg(QString::fromStdString(notice->text).remove(QLatin1Char('\n')));
        // Only the row's first cell is compared, so the explanation beside it can be reworded
        // freely. The text is put in unescaped and has to stand in the page's source exactly so.
        QVERIFY2(html.contains(row), qPrintable(row));
    }
    // This text is a view and not a Notice, so it is converted with its length instead of relying
    // on a closing NUL.
    const QString unknown = QStringLiteral("<tr><td>%1</td>")
                                .arg(QString::fromUtf8(texts::UnknownError.data(),
                                                       qsizetype(texts::UnknownError.size())));
    QVERIFY2(html.contains(unknown), qPrintable(unknown));
    // The help's own, which name the file in its place.
    for (const std::string& said : {texts::HelpMissing("NAME"), texts::HelpNotOpened("NAME")}) {
        const QString text = QString::fromStdString(said);
        const qsizetype name = text.indexOf(QStringLiteral("NAME"));
        const QString row =
            QStringLiteral("<tr><td>%1<i>名前</i>%2</td>").arg(text.left(name), text.mid(name + 4));
        QVERIFY2(html.contains(row), qPrintable(row));
    }
}

// The steps name File > Open, its shortcut and a drop, and what a drop
// alone chooses; the question about a foreign save says what Enter answers.
void HelpTest::stepsNameEveryWayToChooseASaveAndTheQuestionsDefault() {
    const QString html = HelpPage();
    QVERIFY(!html.isEmpty());
    namespace texts = zolt::WindowTexts;
    // The ampersand only marks the access key in a menu text and is not shown: "Open(&O)" is
    // searched for as "Open(O)".
    const auto menu = [](std::string_view item) {
        return QString::fromUtf8(item.data(), qsizetype(item.size())).remove(QLatin1Char('&'));
    };
    // The first two phrases are built from the window's own texts and follow them when they
    // change. The others are written out here and must be changed together with the page, to the
    // letter.
    const QString phrases[] = {
        QStringLiteral("「%1」から「%2」").arg(menu(texts::FileMenu), menu(texts::OpenItem)),
        QString::fromUtf8(texts::OpenShortcut.data(), qsizetype(texts::OpenShortcut.size())),
        QStringLiteral("ウィンドウにドラッグ＆ドロップしても選べます"),
        QStringLiteral("名前が Shift_JIS のもの）は「Open(O)」の一覧に出ません。"
                       "そのファイルはウィンドウにドロップしてください"),
        QStringLiteral(
            "ほかのコンピュータのファイルをドロップしたときは、指定ファイルは変わりません"),
        QStringLiteral("Enter キーとスペースキーは「いいえ」と答えます"),
        QStringLiteral("Esc キーや Alt+F4 で閉じても、何も書き換えません"),
        QStringLiteral("書き換えるのは「はい」を押すか、Y キーか Alt+Y を押したときだけです"),
    };
    for (const QString& phrase : phrases) {
        // The phrase is given as the failure message, so that the log tells which one the page
        // lacks.
        QVERIFY2(html.contains(phrase), qPrintable(phrase));
    }
}

QObject* CreateTestObject() {
    return new HelpTest;
}

#include "tst_help.moc"
