// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include "ui/help_viewer.h"
#include "ui/japanese_text.h"
#include "ui/message_box.h"
#include "rewrite/notice.h"
#include "window/window_texts.h"

#include <QIcon>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setWindowIcon(QIcon(QStringLiteral(":/icons/mainicon.png")));
    setDesktopFileName(QStringLiteral("org.zolt.zolt"));
    InstallJapaneseText(*this);
}

// Here, where HelpViewer is complete; the windows, being members, go before
// the QApplication they need.
TApplication::~TApplication() = default;

TApplication* TApplication::Instance() {
    return static_cast<TApplication*>(QCoreApplication::instance());
}

void TApplication::Run() {
    mainForm_->show();
    exec();
}

int TApplication::ShowMessageBox(const QString& text, const QString& caption, quint32 flags) {
    return ::ShowMessageBox(mainForm_.get(), text, caption, flags);
}

void TApplication::ShowErrorBox(const std::exception& error) {
    ShowErrorText(QString::fromUtf8(error.what()));
}

void TApplication::ShowUnknownErrorBox() {
    const std::string_view text = zolt::WindowTexts::UnknownError;
    ShowErrorText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void TApplication::ShowErrorText(const QString& message) {
    ShowMessageBox(message + QLatin1Char('.'), applicationDisplayName(),
                   zolt::MessageBoxFlags::Ok | zolt::MessageBoxFlags::IconError);
}

bool TApplication::ShowHelpContext(int context) {
    if (!helpViewer_) {
        helpViewer_ = std::make_unique<HelpViewer>();
    }
    return helpViewer_->ShowTopic(helpFile_, context);
}

// The last resort only: Qt's frames between here and the handler are built
// without exceptions and run no destructors while one passes, so what they
// hold leaks, some 260 bytes a click, as LeakSanitizer reports. Only a
// handler that catches its own exceptions leaves them whole.
bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowErrorBox(error);
    } catch (...) {
        ShowUnknownErrorBox();
    }
    return false;
}
