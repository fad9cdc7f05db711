// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_form.h"

#include "tests/support/expected_window.h"
#include "tests/support/foreign_save_cases.h"
#include "tests/ui/modal_box.h"
#include "tests/support/name_displays.h"
#include "ui/open_dialog.h"
#include "tests/support/save_layout.h"
#include "tests/ui/test_main.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <fstream>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace {

// Searches the whole tree of children, so nesting does not matter. A child of that name but of
// another type than T counts as absent too. As qFatal ends the test program, callers use the
// result without a null check.
template <class T = QWidget> T* Find(const QWidget& form, const QString& name) {
    T* child = form.findChild<T*>(name);
    if (!child) {
        qFatal("no component %s", qPrintable(name));
    }
    return child;
}

// A file that cannot be opened gives an empty array, so a comparison with expected bytes fails at
// the caller.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// WriteOnly truncates, so nothing of a longer earlier content stays behind. The QFile goes out of
// scope on return, which flushes and closes it before the form reads the same path.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// The chosen file name as the window shows names.
QString Chosen(const TForm1& form) {
    // An empty path gives an empty string, which is how the tests recognise that no file is
    // chosen.
    return QFileInfo(form.OpenDialog1->FileName).filePath();
}

// The reverse of Chosen: a name put in through PathOf comes back from Chosen as the same string.
std::filesystem::path PathOf(const QString& name) {
    return QFileInfo(name).filesystemFilePath();
}

// Holds copies of what a box showed, so that a test can compare them after the box has been
// answered and is gone.
struct Notice {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
};

// Presses the start button and answers the notice it shows.
Notice PressStart(TForm1& form) {
    // Value-initialised, so that when no box comes up the text stays empty and the caller's
    // comparison fails on a defined value.
    Notice notice{};
    // Suits boxes that have an Ok button; tests that expect the Yes/No question call AnswerBoxes
    // with a handler of their own. Should several notices come up, the last one is returned.
    AnswerBoxes([&] { QTest::mouseClick(Find<QPushButton>(form, "Button1"), Qt::LeftButton); },
                [&](QMessageBox& box) {
                    notice = {box.text(), box.windowTitle(), box.icon()};
                    box.button(QMessageBox::Ok)->click();
                });
    return notice;
}

// The list counts from 0 and the names from 1: boxes[0] is CheckBox1 and boxes[15] is CheckBox16.
QList<QCheckBox*> OptionBoxes(const TForm1& form) {
    QList<QCheckBox*> boxes;
    for (int number = 1; number <= 16; ++number) {
        boxes << Find<QCheckBox>(form, QStringLiteral("CheckBox%1").arg(number));
    }
    return boxes;
}

// Finds the window by its title among the visible top-level ones, so one that was closed but still
// exists does not match. Gives null when there is none, which lets QTRY_VERIFY poll it.
QWidget* HelpWindow() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto help = std::find_if(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->isVisible() && window->windowTitle() == QStringLiteral("ヘルプ");
    });
    return help == windows.end() ? nullptr : *help;
}

// The expected table holds heights and tops without the menu bar, whose height depends on style
// and font, so the tests add this measured value.
int MenuBarHeight(const TForm1& form) {
    return form.menuBar()->height();
}

// Resizes the window so that its client area below the menu bar has this size,
// and waits until the area above the status bar has followed and laid out its
// scroll bars.
bool ResizeClientArea(TForm1& form, QSize client) {
    // For a client area of 353x562 the window becomes 353 wide and 562 plus the menu bar high; the
    // central widget must then settle at 353x543, as the status bar takes 19.
    form.resize(client + QSize(0, MenuBarHeight(form)));
    // The layout follows a resize through events, so the size is polled. On a timeout this stays
    // false and the caller's QVERIFY reports it.
    const bool resized =
        QTest::qWaitFor([&] { return form.centralWidget()->size() == client - QSize(0, 19); });
    for (int round = 0; round < 3; ++round) { // a bar that comes up asks for another layout
        QCoreApplication::sendPostedEvents();
    }
    return resized;
}

// Drags the URLs onto the window and drops them; true when the drag was taken.
bool Drop(TForm1& form, const QList<QUrl>& urls) {
    // Both events keep just a pointer to the data, so it has to outlive the two sendEvent calls.
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The events go straight to the form and not through the window system, so a form that was not
    // shown can take a drop as well.
    QApplication::sendEvent(&form, &enter);
    QDropEvent dropped(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Sent whatever the answer to the drag was, so the return value speaks of the enter event
    // alone. What the drop itself did has to be checked on the form.
    QApplication::sendEvent(&form, &dropped);
    return enter.isAccepted();
}

// A string_view need not end in a zero byte, so the length is passed along.
QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// A component's place as the window must have it, at 96 dpi.
QRect PlaceOf(const zolt::testing::ExpectedComponent& component) {
    return {component.left, component.top, component.width, component.height};
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. Each test builds its own TForm1, and those that need
// files also a temporary folder, so no state passes from one test to the next and their order does
// not matter.
class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void componentsAreThoseOfTheLayout_data();
    void componentsAreThoseOfTheLayout();
    void checkBoxesShowTheirCaptionsAndHints();
    void windowHasItsStoredPlaceSizeAndBars();
    void tabFollowsTheStoredOrder();
    void shortcutsWorkFromAnyComponent();
    void enterPressesOnlyAFocusedButtonAndEscNothing();
    void scrollBarsComeUpWhenTheClientAreaIsSmaller_data();
    void scrollBarsComeUpWhenTheClientAreaIsSmaller();
    void openShowsTheChosenFileAndKeepsItOnCancel();
    void openDialogListsSaveFilesOfAnyLetterCase();
    void startRewritesTheChosenFileWithTheTickedOptions();
    void eachBoxWritesTheBytesOfItsOption_data();
    void eachBoxWritesTheBytesOfItsOption();
    void startRefusesWithoutFileOrTick();
    void startAsksBeforeItWritesIntoAForeignSave_data();
    void startAsksBeforeItWritesIntoAForeignSave();
    void foreignSaveQuestionKeepsItsBytesOnOneLine();
    void finishClosesOnlyOnYes();
    void droppedFileIsChosenAsThroughTheDialog();
    void dropThatChoosesNoFileHereIsRefused_data();
    void dropThatChoosesNoFileHereIsRefused();
    void droppedNameIsKeptByteForByte();
    void droppedNameThatNoFileCanHaveIsRefused();
    void statusPanelShowsANameOnOneLine_data();
    void statusPanelShowsANameOnOneLine();
    void noTwoNamesShowAlikeInThePanel();
};

// Each component of the client area as laid out.
void MainFormTest::componentsAreThoseOfTheLayout_data() {
    // The column names and types must match the QFETCH lines of the test, which look the values up
    // by name at run time.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry"); // labels: top-left only, sized to their text
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("proportional");
    QTest::addColumn<int>("shadow"); // of a bevel

    // Translates the kinds of the expected table into the Qt class and, for bevels, the frame
    // shadow. For the other kinds Plain is a filler, as the test compares the shadow of a QFrame
    // alone.
    const std::map<std::string_view, std::pair<const char*, QFrame::Shadow>> classes{
        {"label", {"QLabel", QFrame::Plain}},
        {"lowered bevel", {"QFrame", QFrame::Sunken}},
        {"raised bevel", {"QFrame", QFrame::Raised}},
        {"check box", {"QCheckBox", QFrame::Plain}},
        {"push button", {"QPushButton", QFrame::Plain}},
    };
    for (const zolt::testing::ExpectedComponent& component : zolt::testing::ExpectedComponents()) {
        const auto found = classes.find(component.kind);
        if (found == classes.end()) {
            continue; // not in the client area
        }
        // The row is named after the component, and the test uses that tag to find the widget, so
        // the tag is data and not just a label. The std::string supplies the terminating zero that
        // newRow needs.
        QTest::newRow(std::string(component.name).c_str())
            << QString::fromLatin1(found->second.first) << PlaceOf(component)
            << Text(component.text) << Text(component.hint) << component.pixels
            << component.proportional << int(found->second.second);
    }
}

void MainFormTest::componentsAreThoseOfTheLayout() {
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    QFETCH(int, fontPixels);
    QFETCH(bool, proportional);
    QFETCH(int, shadow);

    TForm1 form;
    // The row's tag is the object name of the component under test.
    const QWidget* component = Find(form, QString::fromLatin1(QTest::currentDataTag()));
    // Compares the exact class: a subclass with its own Q_OBJECT would report another name and
    // fail.
    QCOMPARE(component->metaObject()->className(), className);
    // Positions are relative to the parent, so the geometry below means something only if this
    // widget is the direct parent.
    QCOMPARE(component->parentWidget()->objectName(), QStringLiteral("ClientContents"));
    if (className == QLatin1String("QLabel")) {
        // The size of a label depends on how its text is rendered, so just the corner is compared
        // exactly; the size need only reach the size hint.
        QCOMPARE(component->pos(), geometry.topLeft());
        QVERIFY2(component->width() >= component->sizeHint().width() &&
                     component->height() >= component->sizeHint().height(),
                 "a label shows its whole text");
    } else {
        QCOMPARE(component->geometry(), geometry);
    }
    if (className == QLatin1String("QFrame")) {
        // The cast is sound because the class name was compared above, and a failed QCOMPARE
        // leaves the test before this point.
        QCOMPARE(int(static_cast<const QFrame*>(component)->frameShadow()), shadow);
    } else {
        // Labels, check boxes and push buttons share no base class with a text, so it is read
        // through the property that all three have.
        QCOMPARE(component->property("text").toString(), text);
    }
    QCOMPARE(component->toolTip(), hint);
    // QFontInfo tells which font was really matched, not which was asked for, so a font that is
    // not installed fails here instead of being replaced unnoticed.
    const QFontInfo font(component->font());
    QCOMPARE(font.pixelSize(), fontPixels);
    // Fixed-pitch Gothic for the window, proportional for the three titles.
    QCOMPARE(font.family(), QString::fromLatin1(proportional ? "IPAPGothic" : "IPAGothic"));
}

void MainFormTest::checkBoxesShowTheirCaptionsAndHints() {
    TForm1 form;
    const QList<QCheckBox*> boxes = OptionBoxes(form);
    for (int index = 0; index < boxes.size(); ++index) {
        // The list index counts from 0 and the component names from 1, so index 0 is compared with
        // CheckBox1.
        const zolt::testing::ExpectedComponent& expected =
            zolt::testing::Expected("CheckBox" + std::to_string(index + 1));
        QCOMPARE(boxes[index]->text(), Text(expected.text));
        QCOMPARE(boxes[index]->toolTip(), Text(expected.hint));
        // A tristate box could stand between ticked and unticked; the options are plain yes or no,
        // and all start as no.
        QVERIFY(!boxes[index]->isTristate());
        QVERIFY(!boxes[index]->isChecked());
    }
}

void MainFormTest::windowHasItsStoredPlaceSizeAndBars() {
    using zolt::testing::Expected;
    TForm1 form;
    form.show();
    // Position, size and the geometry of the bars are settled once the window is on the screen, so
    // they are read after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const zolt::testing::ExpectedComponent& window = Expected("Form1");
    QCOMPARE(form.windowTitle(), Text(window.text));
    QCOMPARE(form.pos(), QPoint(window.left, window.top));
    // The stored height covers the client area with the status bar; the menu bar comes on top of
    // it.
    QCOMPARE(form.size(), QSize(window.width, window.height + MenuBarHeight(form)));
    QCOMPARE(form.toolTip(), QString());

    const QStatusBar* status = Find<QStatusBar>(form, "StatusBar1");
    // The stored top counts from below the menu bar, while the widget's geometry counts from the
    // top of the window, hence the shift.
    QCOMPARE(status->geometry(),
             PlaceOf(Expected("StatusBar1")).translated(0, MenuBarHeight(form)));
    QCOMPARE(status->toolTip(), Text(Expected("StatusBar1").hint));
    QVERIFY(status->isSizeGripEnabled());
    const QLabel* panel0 = Find<QLabel>(form, "StatusPanel0");
    const QLabel* panel1 = Find<QLabel>(form, "StatusPanel1");
    QCOMPARE(panel0->text(), Text(Expected("StatusPanel0").text));
    QCOMPARE(panel0->width(), Expected("StatusPanel0").width);
    QCOMPARE(panel0->frameShadow(), QFrame::Raised);
    QCOMPARE(panel1->text(), QString());
    QCOMPARE(panel1->frameShadow(), QFrame::Sunken);
    // The second panel fills what the first one leaves, so it gets bounds instead of an exact
    // place: it starts no further left than the first panel's width and reaches beyond x = 300.
    QVERIFY(panel1->x() >= Expected("StatusPanel0").width && panel1->geometry().right() > 300);

    const QMenuBar* menu = form.menuBar();
    QCOMPARE(menu->objectName(), QStringLiteral("MainMenu1"));
    QStringList menus;
    // Turns each menu into one string, "title>item shortcut", so that a single list comparison
    // covers texts, shortcuts, order and number of menus. Just the first entry of a menu is looked
    // at, and each menu must have one.
    for (const QAction* action : menu->actions()) {
        const QAction* item = action->menu()->actions().first();
        menus << action->text() + QLatin1Char('>') + item->text() + QLatin1Char(' ') +
                     item->shortcut().toString();
    }
    QStringList expectedMenus;
    for (const zolt::testing::ExpectedMenu& expected : zolt::testing::ExpectedMenus) {
        // Must join the parts exactly as the loop above does, or equal menus would compare as
        // different.
        expectedMenus << Text(expected.title) + QLatin1Char('>') + Text(expected.item) +
                             QLatin1Char(' ') + Text(expected.shortcut);
    }
    QCOMPARE(menus, expectedMenus);
}

void MainFormTest::tabFollowsTheStoredOrder() {
    const std::span<const std::string_view> order = zolt::testing::ExpectedTabOrder();
    TForm1 form;
    form.show();
    // Without an active window focusWidget() is null, and the next line would dereference it.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The walk below starts from this component, so the focus has to be on the first of the order
    // as soon as the window opens.
    QCOMPARE(QApplication::focusWidget()->objectName(), Text(order.front()));

    QStringList forward;
    QStringList expected;
    // Takes as many steps as there are components, so that the last one closes the circle: with
    // three components the expected indexes are 1, 2 and, as 3 % 3 is 0, the first again.
    for (std::size_t step = 1; step <= order.size(); ++step) {
        // The key goes to whatever has the focus now, so one wrong stop shifts all that follow,
        // and the list comparison shows where it began.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << QApplication::focusWidget()->objectName();
        expected << Text(order[step % order.size()]); // from the last on to the first again
    }
    QCOMPARE(forward, expected);

    // The forward walk ended on the first component, so one step back has to wrap round to the
    // last.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), Text(order.back()));
}

void MainFormTest::shortcutsWorkFromAnyComponent() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // A check box and both buttons, as kinds of component that handle keys themselves and could
    // swallow a shortcut.
    for (const char* name : {"CheckBox9", "Button1", "Button2"}) {
        QWidget* focused = Find(form, name);
        focused->setFocus();
        // The handler rejects the dialog so that control returns to the test; the count proves
        // that the key opened exactly one.
        const int dialogs = AnswerModal<QFileDialog>(
            [&] { QTest::keyClick(focused, Qt::Key_O, Qt::ControlModifier); },
            [](QFileDialog& dialog) { dialog.reject(); });
        QCOMPARE(dialogs, 1);
        QVERIFY(QTest::qWaitForWindowActive(&form));

        QTest::keyClick(focused, Qt::Key_F1);
        // The help window may come up some event rounds after the key, so it is polled for.
        QTRY_VERIFY(HelpWindow());
        // Closed before the next round, since HelpWindow would otherwise find this one and the
        // next F1 would pass without effect.
        HelpWindow()->close();
        // The help window may have taken activation with it, and the shortcuts of the form work
        // while its own window is active.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
}

void MainFormTest::enterPressesOnlyAFocusedButtonAndEscNothing() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    int presses = 0;
    for (const char* name : {"Button1", "Button2"}) {
        // Counts clicks independently of what the buttons do, so that a press without a box is
        // noticed as well.
        connect(Find<QPushButton>(form, name), &QPushButton::clicked, [&] { ++presses; });
    }
    QWidget* box = Find(form, "CheckBox3");
    box->setFocus();
    // No box is expected here. The handler is there so that one which comes up wrongly is
    // dismissed and counted.
    const int boxes = AnswerBoxes(
        [&] {
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                QTest::keyClick(box, key);
            }
        },
        [](QMessageBox& shown) { shown.reject(); });
    QCOMPARE(boxes, 0);
    QCOMPARE(presses, 0);
    QVERIFY(form.isVisible());

    QWidget* start = Find(form, "Button1");
    start->setFocus();
    // No file is chosen, so each press brings up a notice that must be answered before the next
    // key can be sent. Return and Space give one press each, two in total.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        AnswerBoxes([&] { QTest::keyClick(start, key); },
                    [](QMessageBox& shown) { shown.button(QMessageBox::Ok)->click(); });
    }
    QCOMPARE(presses, 2);
}

// A bar that comes up takes room from the other direction, so that the other
// bar may come up too; only the bar that the size itself calls for is checked.
void MainFormTest::scrollBarsComeUpWhenTheClientAreaIsSmaller_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("stored 353x562") << QSize(353, 562) << false << false;
    // The smallest size without bars; the rows below go under it in one direction each.
    QTest::newRow("just fits 346x551") << QSize(346, 551) << false << false;
    // The width is 6 short of 346, which calls for the horizontal bar. The height of 562 has 11 to
    // spare over 551, and the row expects that bar to use this up, so the vertical one is checked
    // as visible too.
    QTest::newRow("narrow 340x562") << QSize(340, 562) << true << true;
    // The same the other way round: 540 is 11 short of 551, and the vertical bar leaves less than
    // the needed 346 of the 353 in width.
    QTest::newRow("low 353x540") << QSize(353, 540) << true << true;
}

void MainFormTest::scrollBarsComeUpWhenTheClientAreaIsSmaller() {
    QFETCH(QSize, client);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Resized after the window is exposed, so that the size under test is not replaced by the one
    // it opens with.
    QVERIFY(ResizeClientArea(form, client));
    const QScrollArea* area = Find<QScrollArea>(form, "ClientArea");
    QCOMPARE(area->horizontalScrollBar()->isVisible(), horizontal);
    QCOMPARE(area->verticalScrollBar()->isVisible(), vertical);
}

void MainFormTest::openShowsTheChosenFileAndKeepsItOnCancel() {
    TForm1 form;
    QAction* open = Find<QAction>(form, "OpenO1");
    const QLabel* panel = Find<QLabel>(form, "StatusPanel1");
    const auto cancel = [](QFileDialog& dialog) { dialog.reject(); };
    QCOMPARE(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));

    QCOMPARE(AnswerModal<QFileDialog>([&] { open->trigger(); }, cancel), 1);
    QCOMPARE(Chosen(form), QString());
    QCOMPARE(panel->text(), QString());
    // Neither a file nor a tick is there, and the notice is about the file, so the file is checked
    // before the ticks.
    QCOMPARE(PressStart(form).text, QStringLiteral("ファイル名が指定されてません"));

    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("NEW GAME.USG")); // typed, never made
    QString title;
    // The name field is reached as a child widget of the dialog, which needs Qt's own dialog; a
    // native one has no such child.
    AnswerModal<QFileDialog>([&] { open->trigger(); },
                             [&](QFileDialog& dialog) {
                                 title = dialog.windowTitle();
                                 // as typed into the name field
                                 dialog.findChild<QLineEdit*>("fileNameEdit")->setText(missing);
                                 // QFileDialog::accept is protected, so it is called by name
                                 // through the meta-object.
                                 QMetaObject::invokeMethod(&dialog, "accept");
                             });
    QCOMPARE(title, QStringLiteral("開く"));
    QCOMPARE(Chosen(form), missing);
    QCOMPARE(panel->text(), missing);

    QString nameField;
    AnswerModal<QFileDialog>([&] { open->trigger(); },
                             [&](QFileDialog& dialog) {
                                 // Opened again, the dialog has to offer the name chosen before.
                                 // value(0) gives an empty string when nothing is selected, where
                                 // an index would be out of range.
                                 nameField = dialog.selectedFiles().value(0);
                                 dialog.reject();
                             });
    QCOMPARE(nameField, missing);
    QCOMPARE(Chosen(form), missing);
    QCOMPARE(panel->text(), missing);
    // With a box ticked, the refusal below cannot come from a lack of ticks. The dialog takes a
    // name that does not exist, and the start button refuses it with the same text as no name at
    // all.
    Find<QCheckBox>(form, "CheckBox16")->setChecked(true);
    QCOMPARE(PressStart(form).text, QStringLiteral("ファイル名が指定されてません"));
    // Pressing start must not create the file as a side effect of trying to open it.
    QVERIFY(!QFileInfo::exists(missing));
}

void MainFormTest::openDialogListsSaveFilesOfAnyLetterCase() {
    QTemporaryDir dir;
    // Three spellings of the extension that must be listed, one file of another type, and one that
    // has .USG in the middle of its name, which shows whether the pattern is held to the end.
    for (const char* name : {"A.USG", "b.usg", "C.Usg", "notes.txt", "D.USG.bak"}) {
        WriteAll(dir.filePath(QString::fromLatin1(name)), "x");
    }
    TForm1 form;
    // The dialog opens in the folder of the chosen file, which brings it to the temporary folder.
    form.OpenDialog1->FileName = PathOf(dir.filePath(QStringLiteral("A.USG")));
    QStringList listed;
    QString filter;
    AnswerModal<QFileDialog>(
        [&] { form.OpenDialog1->Execute(); },
        [&](QFileDialog& dialog) {
            filter = dialog.selectedNameFilter();
            const QListView* list = dialog.findChild<QListView*>("listView");
            // The file system model fills in the background, so the rows are read once all three
            // are there. Counting below the root index matters because the model is a tree of the
            // whole file system.
            QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 3);
            for (int row = 0; row < 3; ++row) {
                listed << list->model()->index(row, 0, list->rootIndex()).data().toString();
            }
            dialog.reject();
        });
    // Sorting makes the result independent of the order in the view. It compares by code unit, so
    // capitals come first and b.usg ends up last.
    listed.sort();
    QCOMPARE(listed, QStringList({"A.USG", "C.Usg", "b.usg"}));
    QCOMPARE(filter, QStringLiteral("セーブデータ(*.usg)"));
}

void MainFormTest::startRewritesTheChosenFileWithTheTickedOptions() {
    QTemporaryDir dir;
    // Japanese characters, a space and a capital extension in one name, so that a loss in the
    // conversion between QString and path would show.
    const QString save = dir.filePath(QStringLiteral("セーブ 01.USG"));
    QByteArray before = zolt::testing::WithLayoutDigits(QByteArray(3100, 'A'));
    WriteAll(save, before);

    TForm1 form;
    form.OpenDialog1->FileName = PathOf(save);
    const QList<QCheckBox*> boxes = OptionBoxes(form);
    // Clicked and not set by setChecked, so that the way from the mouse to the option is tested as
    // well.
    QTest::mouseClick(boxes[0], Qt::LeftButton);
    QTest::mouseClick(boxes[15], Qt::LeftButton);

    const Notice notice = PressStart(form);
    QCOMPARE(notice.text, QStringLiteral("書き換えが終了しました"));
    QCOMPARE(notice.caption, QStringLiteral("完了"));
    // Success comes with the Warning icon, refusals with Critical and questions with Question;
    // startAsksBeforeItWritesIntoAForeignSave tells questions from notices by this.
    QCOMPARE(notice.icon, QMessageBox::Warning);

    // Applies option 1 and then option 16 to the original bytes. The whole file is compared, so a
    // changed length or a stray byte beyond the two options fails too.
    QCOMPARE(ReadAll(save),
             zolt::testing::PatchedByLayout(zolt::testing::PatchedByLayout(before, 1), 16));
    // Ticks and chosen file outlast a run, so that start can be pressed again with the same
    // settings.
    QVERIFY(boxes[0]->isChecked() && boxes[15]->isChecked());
    QCOMPARE(Chosen(form), save);
}

void MainFormTest::eachBoxWritesTheBytesOfItsOption_data() {
    QTest::addColumn<int>("number");
    for (int number = 1; number <= 16; ++number) {
        QTest::addRow("CheckBox%d", number) << number;
    }
}

void MainFormTest::eachBoxWritesTheBytesOfItsOption() {
    QFETCH(int, number);
    QTemporaryDir dir;
    const QString save = dir.filePath(QStringLiteral("SAVE.USG"));
    // Here the file is 3014 bytes long, against 3100 in the test above, so that both lengths are
    // rewritten without a question.
    QByteArray before(3014, 'A');
    for (int offset = 0; offset < before.size(); ++offset) {
        // Offset 0 holds A, offset 25 Z and offset 26 A again, so neighbouring bytes differ, which
        // a file of one repeated letter would not offer.
        before[offset] = char('A' + offset % 26); // any misplaced write shows
    }
    // Has to follow the loop, which would overwrite the digits.
    before = zolt::testing::WithLayoutDigits(before);
    WriteAll(save, before);

    TForm1 form;
    form.OpenDialog1->FileName = PathOf(save);
    QTest::mouseClick(OptionBoxes(form)[number - 1], Qt::LeftButton);
    QCOMPARE(PressStart(form).text, QStringLiteral("書き換えが終了しました"));
    QCOMPARE(ReadAll(save), zolt::testing::PatchedByLayout(before, number));
}

void MainFormTest::startRefusesWithoutFileOrTick() {
    TForm1 form;
    // One box is ticked so that the file is the one thing lacking; further down it is the other
    // way round.
    Find<QCheckBox>(form, "CheckBox2")->setChecked(true);
    Notice notice = PressStart(form);
    QCOMPARE(notice.text, QStringLiteral("ファイル名が指定されてません"));
    QCOMPARE(notice.caption, QStringLiteral("ファイルオープンエラー"));
    QCOMPARE(notice.icon, QMessageBox::Critical);

    QTemporaryDir dir;
    const QString save = dir.filePath(QStringLiteral("SAVE.USG"));
    const QByteArray before(3014, 'A');
    WriteAll(save, before);
    form.OpenDialog1->FileName = PathOf(save);
    Find<QCheckBox>(form, "CheckBox2")->setChecked(false);
    notice = PressStart(form);
    QCOMPARE(notice.text, QStringLiteral("一つもチェックされてません"));
    QCOMPARE(notice.caption, QStringLiteral("チェックエラー"));
    QCOMPARE(notice.icon, QMessageBox::Critical);
    // A refused start leaves the file byte for byte as it was.
    QCOMPARE(ReadAll(save), before);
}

void MainFormTest::startAsksBeforeItWritesIntoAForeignSave_data() {
    using zolt::testing::ForeignSaveCase;
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<bool>("foreign"); // option 3's second value holds " 7"
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    // While the question is open: "" nothing, else the byte changed (an
    // offset and its new value, "784=X"), or "removed"
    QTest::addColumn<QString>("changeWhileAsking");
    QTest::addColumn<QStringList>("shown");
    // Passed as an int, so that the enumeration need not be registered as a metatype; the test
    // casts it back.
    QTest::addColumn<int>("after"); // zolt::testing::After

    for (const ForeignSaveCase& foreignCase : zolt::testing::ForeignSaveCases) {
        QStringList shown;
        for (const std::string_view text : foreignCase.shown) {
            shown << Text(text);
        }
        // Turns a table entry into Qt types: the ticked numbers are copied into a list, and the
        // flag yes becomes the button that the handler will click.
        QTest::newRow(foreignCase.name)
            << QList<int>(foreignCase.ticked.begin(), foreignCase.ticked.end())
            << foreignCase.foreign << (foreignCase.yes ? QMessageBox::Yes : QMessageBox::No)
            << Text(foreignCase.changeWhileAsking) << shown << int(foreignCase.after);
    }
}

void MainFormTest::startAsksBeforeItWritesIntoAForeignSave() {
    QFETCH(QList<int>, ticked);
    QFETCH(bool, foreign);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, changeWhileAsking);
    QFETCH(QStringList, shown);
    QFETCH(int, after);
    QTemporaryDir dir;
    const QString save = dir.filePath(QStringLiteral("SAVE.USG"));
    QByteArray before = zolt::testing::WithLayoutDigits(QByteArray(3100, 'A'));
    if (foreign) {
        // Two bytes replace two, so the length stays 3100 and nothing behind offset 785 moves.
        before.replace(784, 2, " 7");
    }
    WriteAll(save, before);
    QByteArray changed = before;
    if (changeWhileAsking.contains('=')) {
        // For "784=X" the parts are "784" and "X", so the byte at offset 784 becomes X. In the
        // other cases changed stays equal to before.
        const QStringList change = changeWhileAsking.split('=');
        changed[change[0].toInt()] = change[1].toLatin1()[0];
    }

    TForm1 form;
    form.OpenDialog1->FileName = PathOf(save);
    QByteArray expected = before;
    // Starts from the bytes before any change and adds up the ticked options, giving the file as
    // it must be if the rewrite goes through.
    for (const int number : ticked) {
        Find<QCheckBox>(form, QStringLiteral("CheckBox%1").arg(number))->setChecked(true);
        expected = zolt::testing::PatchedByLayout(expected, number);
    }
    QStringList texts;
    bool questionsAsStated = true;
    // PressStart would look for an Ok button, which the question does not have, so the boxes are
    // answered here according to their kind.
    AnswerBoxes([&] { QTest::mouseClick(Find<QPushButton>(form, "Button1"), Qt::LeftButton); },
                [&](QMessageBox& box) {
                    texts << box.text();
                    if (box.icon() != QMessageBox::Question) {
                        box.button(QMessageBox::Ok)->click();
                        return;
                    }
                    // The chain of && keeps a false result, so a later question that is right
                    // cannot hide an earlier one that was wrong.
                    questionsAsStated =
                        questionsAsStated && box.windowTitle() == QStringLiteral("書き換え確認") &&
                        box.standardButtons() == (QMessageBox::Yes | QMessageBox::No);
                    // The change is made while the box is still open, between the form's question
                    // and its write, and the answer is clicked afterwards.
                    if (changeWhileAsking == "removed") {
                        QFile::remove(save);
                    } else if (!changeWhileAsking.isEmpty()) {
                        WriteAll(save, changed);
                    }
                    box.button(answer)->click();
                });
    QCOMPARE(texts, shown);
    QVERIFY2(questionsAsStated, "a question is captioned 書き換え確認 and has Yes and No");
    using zolt::testing::After;
    // There is nothing to compare in this case, and ReadAll of a file that is gone would just give
    // an empty array.
    if (After(after) == After::Gone) {
        QVERIFY2(!QFile::exists(save), "a file removed while asking is not made again");
        return;
    }
    // Patched expects the options written, Kept the original bytes, and the remaining case the
    // bytes as altered during the question, without any option in them.
    QCOMPARE(ReadAll(save), After(after) == After::Patched ? expected
                            : After(after) == After::Kept  ? before
                                                           : changed);
}

// However narrow the box's text is laid out, the two bytes that the question
// names end up on one line.
void MainFormTest::foreignSaveQuestionKeepsItsBytesOnOneLine() {
    QTemporaryDir dir;
    const QString save = dir.filePath(QStringLiteral("SAVE.USG"));
    // The replaced bytes are a space and the digit 7, in hexadecimal 20 and 37, which the question
    // is expected to name.
    WriteAll(save, zolt::testing::WithLayoutDigits(QByteArray(3014, 'A')).replace(784, 2, " 7"));
    TForm1 form;
    form.OpenDialog1->FileName = PathOf(save);
    Find<QCheckBox>(form, "CheckBox3")->setChecked(true);
    QString text;
    QFont font;
    AnswerBoxes([&] { QTest::mouseClick(Find<QPushButton>(form, "Button1"), Qt::LeftButton); },
                [&](QMessageBox& box) {
                    text = box.text();
                    // Uses the font of the label inside the box, so that the widths measured below
                    // are those of the text as shown.
                    font = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font();
                    box.button(QMessageBox::No)->click();
                });
    const qsizetype first = text.indexOf(QStringLiteral("20"));
    // Searched from the first number on, so that a 37 earlier in the text is not taken for the
    // second byte.
    const qsizetype second = text.indexOf(QStringLiteral("37"), first);
    // indexOf gives -1 when nothing is found, so this also stops the test before a bad position
    // reaches the layout.
    QVERIFY2(first > 0 && second > first, qPrintable(text));
    const QFontMetrics metrics(font);
    // Starts at the width of the two numbers themselves, since nothing narrower could hold them on
    // one line, and tries each pixel up to 600.
    for (int width = metrics.horizontalAdvance(QStringLiteral("20 37")); width <= 600; ++width) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap); // as a label with word wrap lays out
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides where the line ends, so it is set before the next createLine,
            // which goes on from there. An invalid line means that the text is used up.
            line.setLineWidth(width);
        }
        layout.endLayout();
        QVERIFY2(layout.lineForTextPosition(int(first)).lineNumber() ==
                     layout.lineForTextPosition(int(second)).lineNumber(),
                 qPrintable(QStringLiteral("at a width of %1").arg(width)));
    }
}

void MainFormTest::finishClosesOnlyOnYes() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The name is just stored and compared here, so the file need not exist.
    form.OpenDialog1->FileName = "/saves/SAVE.USG";
    Find<QCheckBox>(form, "CheckBox7")->setChecked(true);
    QPushButton* finish = Find<QPushButton>(form, "Button2");

    // Makes a handler for the given button. The inner lambda copies the button, as the parameter
    // is gone by the time a box is shown.
    const auto answer = [](QMessageBox::StandardButton button) {
        return [button](QMessageBox& box) {
            QCOMPARE(box.text(), QStringLiteral("作業を終了しますか？"));
            QCOMPARE(box.windowTitle(), QStringLiteral("終了"));
            QCOMPARE(box.icon(), QMessageBox::Question);
            box.button(button)->click();
        };
    };
    // After No the window, the tick and the chosen file must all be as before.
    AnswerBoxes([&] { QTest::mouseClick(finish, Qt::LeftButton); }, answer(QMessageBox::No));
    QVERIFY(form.isVisible());
    QVERIFY(Find<QCheckBox>(form, "CheckBox7")->isChecked());
    QCOMPARE(Chosen(form), QStringLiteral("/saves/SAVE.USG"));

    AnswerBoxes([&] { QTest::mouseClick(finish, Qt::LeftButton); }, answer(QMessageBox::Yes));
    // The form is a local object, so it can still be asked after it was closed.
    QVERIFY(!form.isVisible());
}

void MainFormTest::droppedFileIsChosenAsThroughTheDialog() {
    QTemporaryDir dir;
    // A path of more than 200 characters, far wider than the panel, for the check at the end that
    // the window does not grow with it.
    const QString save = dir.filePath(QString(200, QLatin1Char('L')) + QStringLiteral(".USG"));
    WriteAll(save, "x");
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QLabel* panel = Find<QLabel>(form, "StatusPanel1");

    // A URL that names localhost as its host counts as a file of this machine, just as one without
    // a host does. The path is taken percent-encoded, as it is put into a URL string.
    QVERIFY(Drop(form, {QUrl(QStringLiteral("file://localhost") +
                             QUrl::fromLocalFile(save).path(QUrl::FullyEncoded))}));
    QCOMPARE(Chosen(form), save);
    // Emptied so that the second drop has to set the name itself and cannot pass on what the first
    // one left.
    form.OpenDialog1->FileName.clear();

    QVERIFY(Drop(form, {QUrl::fromLocalFile(save)}));
    QCOMPARE(Chosen(form), save);
    QCOMPARE(panel->text(), save); // in full, cut off by the bar
    QCOMPARE(form.width(), 353);
}

// A drop of anything but one file of this machine says so and leaves the
// file chosen before as it was. /FOLDER is a folder that holds SAVE.USG and
// B.USG, as a URL's path.
void MainFormTest::dropThatChoosesNoFileHereIsRefused_data() {
    QTest::addColumn<QByteArray>("uriList");
    QTest::addColumn<QString>("notice");
    // The three notices differ in their reason and share the last line, which tells the user that
    // the earlier choice stands.
    const QString notHere = QStringLiteral(
        "ドロップできるのは\nこのコンピュータのファイルだけです\n（指定ファイルは変わっていません）");
    const QString oneFile =
        QStringLiteral("ファイルは一つだけドロップしてください\n（指定ファイルは変わっていません）");
    const QString noFolder = QStringLiteral(
        "フォルダではなく\nファイルをドロップしてください\n（指定ファイルは変わっていません）");
    QTest::newRow("a file of another host")
        << QByteArray("file://otherhost/FOLDER/SAVE.USG") << notHere;
    QTest::newRow("a web page") << QByteArray("https://example.org/SAVE.USG") << notHere;
    QTest::newRow("two files") << QByteArray("file:///FOLDER/SAVE.USG\r\nfile:///FOLDER/B.USG")
                               << oneFile;
    // The number of items is judged before their kind: with a folder among two items the notice is
    // still the one about dropping a single file.
    QTest::newRow("a file and a folder")
        << QByteArray("file:///FOLDER/SAVE.USG\r\nfile:///FOLDER") << oneFile;
    QTest::newRow("a folder") << QByteArray("file:///FOLDER") << noFolder;
    QTest::newRow("a folder on localhost") << QByteArray("file://localhost/FOLDER") << noFolder;
}

void MainFormTest::dropThatChoosesNoFileHereIsRefused() {
    QFETCH(QByteArray, uriList);
    QFETCH(QString, notice);
    QTemporaryDir dir;
    // The files really exist, so the refusals cannot be explained by files that are not there.
    for (const char* name : {"SAVE.USG", "B.USG"}) {
        WriteAll(dir.filePath(QString::fromLatin1(name)), QByteArray(3014, 'A'));
    }
    TForm1 form;
    form.OpenDialog1->FileName = "/saves/KEPT.USG";
    QMimeData data;
    const QByteArray folder = QUrl::fromLocalFile(dir.path()).path(QUrl::FullyEncoded).toLatin1();
    // Puts the real, percent-encoded folder in place of each /FOLDER; the web page row has none
    // and stays as it is. Setting the raw list keeps the host and line breaks exactly as the row
    // gives them.
    data.setData("text/uri-list", uriList.replace("/FOLDER", folder) + "\r\n");
    QList<Notice> shown;
    // Drop must return true here: the window takes the drag and refuses with a notice at the drop
    // itself.
    AnswerBoxes([&] { QVERIFY(Drop(form, data.urls())); },
                [&](QMessageBox& box) {
                    shown << Notice{box.text(), box.windowTitle(), box.icon()};
                    box.button(QMessageBox::Ok)->click();
                });
    // Exactly one notice, also when two items were dropped.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, notice);
    QCOMPARE(shown[0].caption, QStringLiteral("ファイルオープンエラー"));
    QCOMPARE(shown[0].icon, QMessageBox::Critical);
    QCOMPARE(Chosen(form), QStringLiteral("/saves/KEPT.USG"));
}

// A name that is not UTF-8 reaches the rewrite as the bytes that the file
// system holds, and not as the name that QString would make of it, even when a
// file of that other name is there too.
void MainFormTest::droppedNameIsKeptByteForByte() {
    QTemporaryDir dir;
    const std::filesystem::path folder = PathOf(dir.path());
    // The byte 0xFF cannot occur in UTF-8, so this name has no faithful form as a QString.
    const std::filesystem::path save = folder / "SAVE\xff.USG";
    // What decoding the first name to a QString and encoding it again would give. With both files
    // there, a detour through QString would open this one without any error.
    const std::filesystem::path decoy = folder / "SAVE\xef\xbf\xbd.USG"; // U+FFFD in UTF-8
    const QByteArray before = zolt::testing::WithLayoutDigits(QByteArray(3014, 'A'));
    for (const auto& name : {save, decoy}) {
        // Written through the path itself, since WriteAll takes a QString and could not name the
        // first file. The temporary stream closes at the end of the statement.
        std::ofstream(name, std::ios::binary) << before.toStdString();
    }
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QMimeData data;
    // The list is given as raw text, so that %FF reaches the form as it stands and is not first
    // decoded to a name by this test.
    data.setData("text/uri-list",
                 "file://" + QUrl::fromLocalFile(dir.path()).path(QUrl::FullyEncoded).toLatin1() +
                     "/SAVE%FF.USG\r\n");
    QVERIFY(Drop(form, data.urls()));
    // Compares paths, which keep the bytes, and not their display.
    QCOMPARE(form.OpenDialog1->FileName, save);
    QCOMPARE(Find<QLabel>(form, "StatusPanel1")->text(),
             dir.filePath(QStringLiteral("SAVE<0xFF>.USG"))); // not as the decoy shows

    Find<QCheckBox>(form, "CheckBox16")->setChecked(true);
    QCOMPARE(PressStart(form).text, QStringLiteral("書き換えが終了しました"));
    // The decoy still has its old bytes, so the rewrite did not go to the wrong file.
    QCOMPARE(ReadAll(QString::fromStdString(decoy.string())), before); // as Qt would name it
    std::ifstream in(save, std::ios::binary);
    std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Option 16 leaves the digits 60000 at offsets 29 to 33, which proves that the file with the
    // odd byte was the one rewritten.
    QCOMPARE(after.substr(29, 5), std::string("60000"));
    std::filesystem::remove(save); // QTemporaryDir cannot name it
}

void MainFormTest::droppedNameThatNoFileCanHaveIsRefused() {
    TForm1 form;
    form.OpenDialog1->FileName = "/saves/KEPT.USG";
    QMimeData data;
    // %00 decodes to a zero byte, which ends a name for the system calls, so no file can have it.
    data.setData("text/uri-list", "file:///saves/SAVE%00.USG\r\n");
    Notice notice{};
    // The return value of Drop is left aside; what counts is the notice and that the earlier
    // choice is kept.
    AnswerBoxes([&] { Drop(form, data.urls()); },
                [&](QMessageBox& box) {
                    notice = {box.text(), box.windowTitle(), box.icon()};
                    box.button(QMessageBox::Ok)->click();
                });
    QCOMPARE(notice.text, QStringLiteral("このファイル名は使えません"));
    QCOMPARE(notice.caption, QStringLiteral("ファイルオープンエラー"));
    QCOMPARE(notice.icon, QMessageBox::Critical);
    QCOMPARE(Chosen(form), QStringLiteral("/saves/KEPT.USG"));
}

// Every control character of a name and every character that shows nothing
// shows as its code point, and each byte that is no character as <0xFF>, so
// that the name stays on one line and no two show alike: the names of the
// shared table, dropped from /saves, but for the one that no file can have
// (see droppedNameThatNoFileCanHaveIsRefused). This window alone shows a part
// of a name that is not UTF-8 but is valid Shift_JIS decoded from that, and
// says so before the path. The panel shows the whole path, cut at its end.
namespace {

// The names that the panel is tried with, each with what it shows.
struct PanelCase {
    // Names the case in the test output, both as the row's tag and in the message about two names
    // that show alike.
    std::string what;
    // Kept as bytes, because several of the names are not valid UTF-8 and would change in a
    // QString.
    QByteArray name; // in /saves
    QString shown;
};
std::vector<PanelCase> PanelCases() {
    std::vector<PanelCase> cases;
    for (const zolt::testing::NameDisplay& display : zolt::testing::NameDisplays) {
        // Leaves out names that no file can have: dropping one brings up a notice and chooses
        // nothing, so the panel would have nothing to show.
        if (zolt::testing::AnyFileCanHave(display)) {
            cases.push_back({std::string(display.what),
                             QByteArray(display.name.data(), qsizetype(display.name.size())),
                             QStringLiteral("/saves/") + Text(display.shown)});
        }
    }
    // The name is written percent-encoded and turned into raw bytes here. The shown text is given
    // in full, with folder and any prefix, unlike in the loop above, which adds /saves/ itself.
    const auto shiftJis = [&](const char* what, const char* percent, const char16_t* shown) {
        cases.push_back(
            {what, QByteArray::fromPercentEncoding(percent), QString::fromUtf16(shown)});
    };
    shiftJis("a Shift_JIS name", "%83Z%81%5B%83u01.USG", u"[Shift_JIS] /saves/セーブ01.USG");
    // Reads the same as the row before but is valid UTF-8, so it has no prefix; the prefix is all
    // that tells the two apart in the panel.
    shiftJis("the same in UTF-8", "%E3%82%BB%E3%83%BC%E3%83%9601.USG", u"/saves/セーブ01.USG");
    // The second byte, 0x5C, is a backslash in ASCII but here belongs to the character 表, so it
    // must not be shown or treated by itself.
    shiftJis("Shift_JIS with a backslash byte", "%95%5C.USG", u"[Shift_JIS] /saves/表.USG");
    // C3 BD alone would be valid UTF-8, but C4 followed by a full stop is not. The name as a whole
    // therefore fails as UTF-8, and its three bytes are read as three half-width characters.
    shiftJis("half-width Shift_JIS", "%C3%BD%C4.USG", u"[Shift_JIS] /saves/ﾃｽﾄ.USG");
    // The folder is UTF-8 and the file name Shift_JIS, so each part of the path is decoded by
    // itself, while the prefix stands once before the whole path.
    shiftJis("Shift_JIS in a UTF-8 folder", "%E3%82%BB/%83Z.USG", u"[Shift_JIS] /saves/セ/セ.USG");
    // Decoding does not switch off the escaping: the line break still shows as its code point, and
    // the panel stays on one line.
    shiftJis("Shift_JIS with a line break", "%83Z%0A%83Z.USG",
             u"[Shift_JIS] /saves/セ<U+000A>セ.USG");
    // 83 5A would be a character, but 83 2E is no valid pair, so the part is not decoded at all.
    // Even the good pair shows as <0x83> and a plain Z, and there is no prefix.
    shiftJis("a Shift_JIS pair cut short", "%83Z%83.USG", u"/saves/<0x83>Z<0x83>.USG");
    return cases;
}

} // namespace

void MainFormTest::statusPanelShowsANameOnOneLine_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");
    for (const PanelCase& panelCase : PanelCases()) {
        QTest::newRow(panelCase.what.c_str()) << panelCase.name << panelCase.shown;
    }
}

void MainFormTest::statusPanelShowsANameOnOneLine() {
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    TForm1 form;
    QMimeData data;
    // toPercentEncoding also encodes a slash, as %2F. For the name with a folder in it the form
    // has to turn that back into a separator, as the path compared at the end has a real one.
    data.setData("text/uri-list", "file:///saves/" + name.toPercentEncoding() + "\r\n");
    QVERIFY(Drop(form, data.urls()));
    const QLabel* panel = Find<QLabel>(form, "StatusPanel1");
    QCOMPARE(panel->text(), shown);
    // As plain text, a name that looks like markup is shown literally and not interpreted.
    QCOMPARE(panel->textFormat(), Qt::PlainText);
    QVERIFY(!panel->wordWrap());
    // Whatever the panel shows, decoded or escaped, the chosen name must hold the dropped bytes
    // unchanged.
    QCOMPARE(form.OpenDialog1->FileName, std::filesystem::path(("/saves/" + name).toStdString()));
}

// Two names never show alike in the panel, the decoded ones among them.
void MainFormTest::noTwoNamesShowAlikeInThePanel() {
    // One form serves for all the names, as each drop replaces the name chosen before.
    TForm1 form;
    std::map<QString, std::string> shown;
    for (const PanelCase& panelCase : PanelCases()) {
        QMimeData data;
        data.setData("text/uri-list",
                     "file:///saves/" + panelCase.name.toPercentEncoding() + "\r\n");
        QVERIFY(Drop(form, data.urls()));
        // emplace does not overwrite: when the text is already there, it returns the earlier entry
        // and false, so that the message can name both cases.
        const auto [before, isNew] =
            shown.emplace(Find<QLabel>(form, "StatusPanel1")->text(), panelCase.what);
        QVERIFY2(isNew, (panelCase.what + " shows as " + before->second).c_str());
    }
}

// The object has no parent, so it belongs to the caller.
QObject* CreateTestObject() {
    return new MainFormTest;
}

#include "tst_main_form.moc"
