// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

// A help file NAME.hlp is served by NAME.html from the first folder with a
// readable copy that is not empty; topic N is its anchor "context-N".
class HelpViewer : public QWidget {
public:
    explicit HelpViewer(QStringList folders = DefaultFolders());

    // Shows the topic, or in this window that the document is missing; true
    // when the topic was found.
    bool ShowTopic(const QString& helpFile, int context);

    // Next to the program, then the installed data folder, then the copy
    // built into the program.
    static QStringList DefaultFolders();

protected:
    // Shown, fitted into the work area of its screen once its frame is known.
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The document for the help file, or an empty URL.
    QUrl FindDocument(const QString& helpFile) const;

    QStringList folders_;
    QTextBrowser* browser_;
    bool frameUnknown_ = false; // shown before the window manager framed it
};
