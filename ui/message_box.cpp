// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_box.h"

#include "active_window.h"
#include "notice.h"

#include <QMessageBox>

namespace {

constexpr quint32 ButtonBits = 0x0f;
constexpr quint32 IconBits = 0xf0;

QMessageBox::Icon IconFor(quint32 flags) {
    using namespace zolt::MessageBoxFlags;
    switch (flags & IconBits) {
    case IconError:
        return QMessageBox::Critical;
    case IconQuestion:
        return QMessageBox::Question;
    case IconWarning:
        return QMessageBox::Warning;
    case IconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, quint32 flags) {
    flags &= 0xffff;
    QMessageBox::StandardButtons buttons;
    switch (flags & ButtonBits) {
    case zolt::MessageBoxFlags::Ok:
        buttons = QMessageBox::Ok;
        break;
    case zolt::MessageBoxFlags::YesNo:
        buttons = QMessageBox::Yes | QMessageBox::No;
        break;
    default:
        return MessageBoxResult::None;
    }

    const ActiveWindowKeeper keeper;
    QMessageBox box(IconFor(flags), caption, text, buttons, owner);
    switch (box.exec()) { // application-modal
    case QMessageBox::Ok:
        return MessageBoxResult::Ok;
    case QMessageBox::Yes:
        return MessageBoxResult::Yes;
    case QMessageBox::No:
        return MessageBoxResult::No;
    default:
        return MessageBoxResult::None;
    }
}
