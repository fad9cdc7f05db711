// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <filesystem>

class QWidget;

// Keeps the chosen file name between runs of the dialog, which is built only
// while it is shown.
class TOpenDialog : public QObject {
public:
    // `filter` as Qt writes name filters: "description (patterns)".
    TOpenDialog(QWidget* owner, QString filter);

    // The full path of the last confirmed choice, or of a dropped file, as the
    // file system spells it; empty until the first.
    std::filesystem::path FileName;

    // Starts at FileName; true, and FileName the chosen path, when the user
    // confirmed, else FileName is kept. A typed name of a missing file is
    // taken as it is.
    bool Execute();

private:
    QWidget* owner_;
    QString filter_;
};
