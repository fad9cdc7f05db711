#include "help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpViewer::HelpViewer(QStringList folders)
    : folders_(std::move(folders)), browser_(new QTextBrowser(this)) {
    // Help stays open beside the main window and must not keep the program
    // running once that window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("ヘルプ"));
    resize(560, 640);
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

QStringList HelpViewer::DefaultFolders() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder, QDir(programFolder).filePath(QStringLiteral(ZOLT_HELP_FROM_BINARY)),
            QStringLiteral(":/help")};
}

bool HelpViewer::ShowTopic(const QString& helpFile, int context) {
    const QString document = QFileInfo(helpFile).completeBaseName() + QStringLiteral(".html");
    QString found;
    for (const QString& folder : folders_) {
        const QString candidate = QDir(folder).filePath(document);
        if (QFileInfo(candidate).isFile()) {
            found = candidate;
            break;
        }
    }

    bool topicFound = false;
    if (found.isEmpty()) {
        browser_->setHtml(QStringLiteral("<p>ヘルプファイル %1 が見つかりません。</p>")
                              .arg(helpFile.toHtmlEscaped()));
    } else {
        QUrl url = found.startsWith(QLatin1Char(':'))
                       ? QUrl(QStringLiteral("qrc") + found)
                       : QUrl::fromLocalFile(QFileInfo(found).absoluteFilePath());
        const QString anchor = QStringLiteral("context-%1").arg(context);
        url.setFragment(anchor);
        browser_->setSource(url);
        topicFound = browser_->toHtml().contains(QStringLiteral("name=\"%1\"").arg(anchor));
    }
    show();
    raise();
    activateWindow();
    return topicFound;
}
