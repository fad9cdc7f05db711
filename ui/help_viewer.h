// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

// The program's own help window, serving requests for a help file by name and
// topic context number. A help file "NAME.hlp" is served by the document
// NAME.html, taken from the first of the folders that holds a copy that is
// not empty and can be read; topic context
// N is the anchor "context-N" in it. Esc closes it.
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
    // Shown, the window is fitted into the work area of its screen, once its
    // frame is known.
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The document for the help file, or an empty URL.
    QUrl FindDocument(const QString& helpFile) const;

    QStringList folders_;
    QTextBrowser* browser_;
    bool frameUnknown_ = false; // shown before the window manager framed it
};
