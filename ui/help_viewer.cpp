// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_viewer.h"

#include "window_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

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
