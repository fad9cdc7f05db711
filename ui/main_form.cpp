// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_form.h"

#include "application.h"
#include "message_box.h"
#include "notice.h"
#include "open_dialog.h"
#include "rewrite_save_file.h"
#include "save_rewrite.h"
#include "shown_name.h"
#include "text_conversion.h"
#include "window_texts.h"
#include "work_area.h"

#include "ui_main_form.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <system_error>
#include <variant>

TForm1* Form1 = nullptr;

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The file's name byte for byte as the URL carries it: a name that is not
// valid UTF-8, as saves unpacked from Japanese archives often have, would
// otherwise come out of QString as the name of another file. Nothing when the
// name cannot be a file's.
std::optional<std::filesystem::path> FileSystemName(const QUrl& url) {
    const QByteArray name =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (name.isEmpty() || name.contains('\0')) {
        return std::nullopt;
    }
    return std::filesystem::path(name.toStdString());
}

// The one file that a drop carries, by its name here; or the notice that
// refuses the drop: several files, a folder, or what is no file of this
// machine (a file: URL of another host names a file elsewhere).
std::variant<std::filesystem::path, zolt::Notice> DroppedFile(const QMimeData* data) {
    namespace texts = zolt::WindowTexts;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1) {
        return texts::DropOneFile;
    }
    const QUrl& url = urls.constFirst();
    const bool here =
        url.host().isEmpty() || url.host().compare(u"localhost", Qt::CaseInsensitive) == 0;
    if (!url.isLocalFile() || !here) {
        return texts::DropNotHere;
    }
    const std::optional<std::filesystem::path> name = FileSystemName(url);
    if (!name) {
        return texts::UnusableName;
    }
    std::error_code ignored;
    if (std::filesystem::is_directory(*name, ignored)) {
        return texts::DropNoFolder;
    }
    return *name;
}

// The name on one line, as every front end shows names, decoded as the
// player's system would show it.
QString ShownName(const std::filesystem::path& name) {
    return FromUtf8(zolt::VisibleName(NameAsShown(zolt::Utf8OfPath(name))));
}

} // namespace

TForm1::TForm1()
    : OpenDialog1(new TOpenDialog(this, FromUtf8(zolt::WindowTexts::OpenFilterName) + " (" +
                                            FromUtf8(zolt::WindowTexts::OpenFilterPattern) + ")")),
      ui(std::make_unique<Ui::TForm1>()) {
    ui->setupUi(this);
    // Designer cannot place widgets in a status bar.
    ui->StatusBar1->addWidget(ui->StatusPanel0);
    ui->StatusBar1->addWidget(ui->StatusPanel1, 1);
    // Labels fit their text, whatever the metrics of the Gothic face at hand.
    for (QLabel* label : {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5}) {
        label->adjustSize();
    }
    // uic applies neither the stored place of a top-level window nor room for
    // its menu bar: the stored height is that of the client area below it.
    move(207, 235);
    resize(width(), height() + menuBar()->sizeHint().height());
}

TForm1::~TForm1() = default;

std::array<const QCheckBox*, zolt::OptionCount> TForm1::OptionCheckBoxes() const {
    return {ui->CheckBox1,  ui->CheckBox2,  ui->CheckBox3,  ui->CheckBox4,
            ui->CheckBox5,  ui->CheckBox6,  ui->CheckBox7,  ui->CheckBox8,
            ui->CheckBox9,  ui->CheckBox10, ui->CheckBox11, ui->CheckBox12,
            ui->CheckBox13, ui->CheckBox14, ui->CheckBox15, ui->CheckBox16};
}

void TForm1::ShowChosenFile() {
    ui->StatusPanel1->setText(ShownName(OpenDialog1->FileName));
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
    auto opened = zolt::OpenForRewrite(OpenDialog1->FileName, options);
    if (const auto* refusal = std::get_if<zolt::Refusal>(&opened)) {
        ShowNotice(refusal->notice);
        return;
    }
    auto& save = std::get<zolt::SaveRewrite>(opened);
    if (const auto foreign = save.FirstForeignField()) {
        // A box may stay open for minutes: the file is let go meanwhile, so
        // that other rewrites need not wait for the answer, and the answer
        // holds only for the file as it was when asked.
        save.Close();
        if (ShowNotice(zolt::WindowTexts::ForeignSaveQuestion(*foreign)) != MessageBoxResult::Yes) {
            return;
        }
        if (const auto refusal = save.ReopenUnchanged()) {
            ShowNotice(refusal->notice);
            return;
        }
    }
    const auto failure = save.Commit();
    ShowNotice(failure ? failure->notice : zolt::Notices::Done);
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

// The frame fitted into the work area of the screen it is on. A window made
// lower than its contents scrolls them; it is then widened by the vertical
// bar, which would otherwise take the width and call for a horizontal one.
void TForm1::KeepOnScreen() {
    const QRect area = WorkAreaOf(*this);
    if (frameGeometry().height() > area.height()) {
        resize(std::max(width(), ui->ClientContents->width() +
                                     ui->ClientArea->verticalScrollBar()->sizeHint().width()),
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
    const auto dropped = DroppedFile(event->mimeData());
    if (const auto* refusal = std::get_if<zolt::Notice>(&dropped)) {
        ShowNotice(*refusal);
        return;
    }
    OpenDialog1->FileName = std::get<std::filesystem::path>(dropped);
    ShowChosenFile();
}
