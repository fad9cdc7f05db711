// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_viewer.h"

#include "window/window_texts.h"
#include "ui/work_area.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QShortcut>
#include <QShowEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <string>

HelpViewer::HelpViewer(QStringList folders)
    : folders_(std::move(folders)), browser_(new QTextBrowser(this)) {
    // Help stays open beside the main window and must not keep the program
    // running once that window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("ヘルプ"));
    resize(560, 640);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

void HelpViewer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        // On X11 the frame is known only once the window manager has framed
        // the window, which moves it.
        frameUnknown_ = windowHandle()->frameMargins().isNull();
        if (!frameUnknown_) {
            FitIntoArea(*this, WorkAreaOf(*this));
        }
    }
}

void HelpViewer::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (frameUnknown_ && !windowHandle()->frameMargins().isNull()) {
        frameUnknown_ = false;
        FitIntoArea(*this, WorkAreaOf(*this));
    }
}

QStringList HelpViewer::DefaultFolders() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder, QDir(programFolder).filePath(QStringLiteral(ZOLT_HELP_FROM_BINARY)),
            QStringLiteral(":/help")};
}

QUrl HelpViewer::FindDocument(const QString& helpFile) const {
    const QString name = QFileInfo(helpFile).completeBaseName() + QStringLiteral(".html");
    for (const QString& folder : folders_) {
        const QFileInfo document(QDir(folder).filePath(name));
        // A copy that is empty or cannot be read would blank the window; the
        // next folder's copy may serve.
        QFile readable(document.filePath());
        if (document.isFile() && document.size() > 0 && readable.open(QIODevice::ReadOnly)) {
            return folder.startsWith(QLatin1Char(':'))
                       ? QUrl(QStringLiteral("qrc") + document.filePath())
                       : QUrl::fromLocalFile(document.absoluteFilePath());
        }
    }
    return {};
}

bool HelpViewer::ShowTopic(const QString& helpFile, int context) {
    QUrl document = FindDocument(helpFile);
    bool topicFound = false;
    if (document.isEmpty()) {
        const std::string missing = zolt::WindowTexts::HelpMissing(helpFile.toStdString());
        browser_->setHtml(
            QStringLiteral("<p>%1</p>").arg(QString::fromStdString(missing).toHtmlEscaped()));
    } else {
        const QString anchor = QStringLiteral("context-%1").arg(context);
        document.setFragment(anchor);
        browser_->setSource(document);
        topicFound = browser_->toHtml().contains(QStringLiteral("name=\"%1\"").arg(anchor));
    }
    show();
    raise();
    activateWindow();
    return topicFound;
}
