// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/open_dialog.h"

#include "ui/active_window.h"

#include <QFileDialog>
#include <QFileInfo>

TOpenDialog::TOpenDialog(QWidget* owner, QString filter)
    : QObject(owner), owner_(owner), filter_(std::move(filter)) {}

bool TOpenDialog::Execute() {
    const ActiveWindowKeeper keeper;
    QFileDialog dialog(owner_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog on every desktop, so that a typed name of a missing file
    // is taken and the filter ignores letter case everywhere.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(filter_);
    if (!FileName.empty()) {
        dialog.selectFile(QFileInfo(FileName).filePath());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    FileName = QFileInfo(dialog.selectedFiles().constFirst()).filesystemFilePath();
    return true;
}
