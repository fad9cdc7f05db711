#include "open_dialog.h"

#include "active_window.h"

#include <QFileDialog>

TOpenDialog::TOpenDialog(QWidget* owner, QString filter)
    : QObject(owner), owner_(owner), filter_(std::move(filter)) {}

bool TOpenDialog::Execute() {
    const ActiveWindowKeeper keeper;
    QFileDialog dialog(owner_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog on every desktop, so that the rules above always hold;
    // the list shows only the description of the filter.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(filter_);
    // Save files are named .USG or .usg alike.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    if (!FileName.isEmpty()) {
        dialog.selectFile(FileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    FileName = dialog.selectedFiles().constFirst();
    return true;
}
