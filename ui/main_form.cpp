// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_form.h"

#include "ui/application.h"
#include "window/dropped_file.h"
#include "window/main_window_table.h"
#include "ui/message_box.h"
#include "rewrite/notice.h"
#include "ui/open_dialog.h"
#include "window/rewrite_request.h"
#include "ui/shown_name.h"
#include "rewrite/text_conversion.h"
#include "window/window_texts.h"
#include "ui/work_area.h"

#include <QAction>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

TForm1* Form1 = nullptr;

namespace {

namespace table = zolt::MainWindowTable;

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Byte for byte as the URL carries it: a name that is not UTF-8, as saves
// from Japanese archives often have, would come out of QString as another
// file's. Nothing when the name cannot be a file's.
std::optional<std::filesystem::path> FileSystemName(const QUrl& url) {
    const QByteArray name =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (name.isEmpty() || name.contains('\0')) {
        return std::nullopt;
    }
    return std::filesystem::path(name.toStdString());
}

// A file: URL of another host names a file elsewhere.
std::vector<zolt::DroppedName> DroppedNames(const QMimeData* data) {
    std::vector<zolt::DroppedName> names;
    for (const QUrl& url : data->urls()) {
        const bool here =
            url.isLocalFile() &&
            (url.host().isEmpty() || url.host().compare(u"localhost", Qt::CaseInsensitive) == 0);
        names.push_back({here ? FileSystemName(url) : std::nullopt, here});
    }
    return names;
}

// On one line, as every front end shows names, decoded as the player's
// system would show it.
QString ShownName(const std::filesystem::path& name) {
    return FromUtf8(zolt::VisibleName(NameAsShown(zolt::Utf8OfPath(name))));
}

// The IPA Gothic faces stand in for the Windows ones; Qt scales their pixels,
// like the places, to the screen's density.
QFont FontOf(const table::Face& face) {
    QFont font(face.proportional ? QStringLiteral("IPAPGothic") : QStringLiteral("IPAGothic"));
    font.setPixelSize(face.pixels);
    return font;
}

QRect PlaceOf(const table::Component& component) {
    const table::Rect& place = component.place;
    return {place.x, place.y, place.width, place.height};
}

QWidget* CreateComponent(const table::Component& component, QWidget* contents) {
    using table::Kind;
    const QString caption = FromUtf8(table::CaptionOf(component));
    QWidget* widget = nullptr;
    switch (component.kind) {
    case Kind::Label: {
        auto* label = new QLabel(caption, contents);
        label->setTextFormat(Qt::PlainText);
        widget = label;
        break;
    }
    case Kind::LoweredBevel:
    case Kind::RaisedBevel: {
        auto* bevel = new QFrame(contents);
        // A box one pixel high shows as a rule.
        bevel->setFrameShape(component.place.height == 1 ? QFrame::HLine : QFrame::Panel);
        bevel->setFrameShadow(component.kind == Kind::LoweredBevel ? QFrame::Sunken
                                                                   : QFrame::Raised);
        widget = bevel;
        break;
    }
    case Kind::CheckBox:
        widget = new QCheckBox(caption, contents);
        break;
    case Kind::Button: {
        auto* button = new QPushButton(caption, contents);
        button->setAutoDefault(true); // Enter presses the focused button, and only that
        widget = button;
        break;
    }
    }
    widget->setObjectName(QString::fromStdString(table::NameOf(component)));
    widget->setToolTip(FromUtf8(table::HintOf(component)));
    widget->setFont(FontOf(*component.face));
    widget->setGeometry(PlaceOf(component));
    if (component.kind == Kind::Label) {
        // Labels fit their text, whatever the metrics of the Gothic face at hand.
        widget->adjustSize();
    }
    return widget;
}

} // namespace

TForm1::TForm1()
    : OpenDialog1(new TOpenDialog(this, FromUtf8(zolt::WindowTexts::OpenFilterName) + " (" +
                                            FromUtf8(zolt::WindowTexts::OpenFilterPattern) + ")")) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(FromUtf8(zolt::WindowTexts::Title));
    setFont(FontOf(table::WindowFace));
    setAcceptDrops(true);
    setCentralWidget(CreateComponents());
    CreateMenu();
    CreateStatusBar();
    // The stored place, and the stored client area below the menu bar.
    move(table::Left, table::Top);
    resize(table::ClientWidth, table::ClientHeight + menuBar()->sizeHint().height());
}

TForm1::~TForm1() = default;

// In the table's order, which Qt's focus chain follows; scrolled when the
// window is smaller than the components.
QWidget* TForm1::CreateComponents() {
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("ClientArea"));
    area->setFocusPolicy(Qt::NoFocus);
    area->setFrameShape(QFrame::NoFrame);
    auto* contents = new QWidget(area);
    contents->setObjectName(QStringLiteral("ClientContents"));
    const table::Extent extent = table::ContentsExtent();
    contents->resize(extent.width, extent.height);
    std::array<QPushButton*, 2> buttons{};
    for (const table::Component& component : table::Components) {
        QWidget* widget = CreateComponent(component, contents);
        const auto index = std::size_t(component.number - 1);
        if (component.kind == table::Kind::CheckBox) {
            checkBoxes_.at(index) = static_cast<QCheckBox*>(widget);
        } else if (component.kind == table::Kind::Button) {
            buttons.at(index) = static_cast<QPushButton*>(widget);
        }
    }
    connect(buttons[0], &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(buttons[1], &QPushButton::clicked, this, &TForm1::Button2Click);
    area->setWidget(contents);
    return area;
}

void TForm1::CreateMenu() {
    namespace texts = zolt::WindowTexts;
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    const auto addMenu = [&](const char* name, std::string_view title, const char* itemName,
                             std::string_view item, std::string_view shortcut) {
        QMenu* menu = bar->addMenu(FromUtf8(title));
        menu->setObjectName(QString::fromLatin1(name));
        auto* action = new QAction(FromUtf8(item), this);
        action->setObjectName(QString::fromLatin1(itemName));
        action->setShortcut(QKeySequence(FromUtf8(shortcut)));
        menu->addAction(action);
        return action;
    };
    connect(addMenu("FileF1", texts::FileMenu, "OpenO1", texts::OpenItem, texts::OpenShortcut),
            &QAction::triggered, this, &TForm1::OpenO1Click);
    connect(addMenu("HelpH1", texts::HelpMenu, "K1", texts::HelpItem, texts::HelpShortcut),
            &QAction::triggered, this, &TForm1::K1Click);
}

// The file's name takes the rest of the bar and is cut off at its end.
void TForm1::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setFixedHeight(table::StatusBarHeight);
    bar->setToolTip(FromUtf8(zolt::WindowTexts::StatusHint));
    const auto addPanel = [&](const char* name, std::string_view text, QFrame::Shadow shadow) {
        auto* panel = new QLabel(FromUtf8(text), bar);
        panel->setObjectName(QString::fromLatin1(name));
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameStyle(QFrame::Panel | shadow);
        return panel;
    };
    QLabel* label = addPanel("StatusPanel0", zolt::WindowTexts::ChosenFileLabel, QFrame::Raised);
    label->setFixedWidth(table::ChosenFilePanelWidth);
    bar->addWidget(label);
    chosenFilePanel_ = addPanel("StatusPanel1", {}, QFrame::Sunken);
    chosenFilePanel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(chosenFilePanel_, 1);
}

std::array<const QCheckBox*, zolt::OptionCount> TForm1::OptionCheckBoxes() const {
    std::array<const QCheckBox*, zolt::OptionCount> boxes{};
    std::ranges::copy(checkBoxes_, boxes.begin());
    return boxes;
}

void TForm1::ShowChosenFile() {
    chosenFilePanel_->setText(ShownName(OpenDialog1->FileName));
}

void TForm1::OpenO1Click() {
    OpenDialog1->Execute();
    ShowChosenFile();
}

void TForm1::K1Click() {
    TApplication* application = TApplication::Instance();
    application->SetHelpFile(FromUtf8(zolt::WindowTexts::HelpFile));
    application->ShowHelpContext(zolt::WindowTexts::HelpContext);
}

void TForm1::Button1Click() {
    zolt::RewriteOptions options;
    const auto boxes = OptionCheckBoxes();
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        options.set(index, boxes[index]->isChecked());
    }
    auto started = zolt::StartRewrite(OpenDialog1->FileName, options);
    if (auto* question = std::get_if<zolt::RewriteQuestion>(&started)) {
        if (ShowNotice(question->notice) == MessageBoxResult::Yes) {
            ShowNotice(zolt::AnswerYes(std::move(*question)));
        }
        return;
    }
    ShowNotice(std::get<zolt::Notice>(started));
}

int TForm1::ShowNotice(const zolt::Notice& notice) {
    return TApplication::Instance()->ShowMessageBox(FromUtf8(notice.text), FromUtf8(notice.caption),
                                                    notice.flags);
}

void TForm1::Button2Click() {
    using namespace zolt::MessageBoxFlags;
    if (TApplication::Instance()->ShowMessageBox(FromUtf8(zolt::WindowTexts::FinishQuestion),
                                                 FromUtf8(zolt::WindowTexts::FinishQuestionCaption),
                                                 IconQuestion | YesNo) == MessageBoxResult::Yes) {
        close();
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) {
        // On X11 the frame is known only once the window manager has framed
        // the window, which moves it.
        frameUnknown_ = windowHandle()->frameMargins().isNull();
        if (!frameUnknown_) {
            KeepOnScreen();
        }
    }
}

void TForm1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (frameUnknown_ && !windowHandle()->frameMargins().isNull()) {
        frameUnknown_ = false;
        KeepOnScreen();
    }
}

// A window made lower than its contents scrolls them; it is then widened by
// the vertical bar, which would otherwise take the width and call for a
// horizontal one.
void TForm1::KeepOnScreen() {
    const QRect area = WorkAreaOf(*this);
    if (frameGeometry().height() > area.height()) {
        const auto* client = static_cast<const QScrollArea*>(centralWidget());
        resize(std::max(width(), client->widget()->width() +
                                     client->verticalScrollBar()->sizeHint().width()),
               height());
    }
    FitIntoArea(*this, area);
}

// Every drop of files is taken, so that one that chooses nothing says why.
void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    const auto dropped = zolt::DroppedFile(DroppedNames(event->mimeData()));
    if (const auto* refusal = std::get_if<zolt::Notice>(&dropped)) {
        ShowNotice(*refusal);
        return;
    }
    OpenDialog1->FileName = std::get<std::filesystem::path>(dropped);
    ShowChosenFile();
}
