// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_box.h"

#include "ui/active_window.h"
#include "rewrite/notice.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

constexpr quint32 ButtonBits = 0x0f;
constexpr quint32 IconBits = 0xf0;
constexpr quint32 DefaultButtonBits = 0xf00;

// Three buttons of 18 pixels, 5 apart, and a right margin of 8, as in Qt's
// own decorations on Wayland; twice, as the title bar centres the caption.
constexpr int TitleBarButtons = 2 * (3 * 18 + 3 * 5 + 8);

// Widens the box to show its whole caption in a bold title font: a box only
// as wide as its text would cut the caption off.
void MakeRoomForCaption(QMessageBox& box, const QString& caption) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) {
        return;
    }
    QFont title = box.font();
    title.setBold(true);
    const int width = QFontMetrics(title).horizontalAdvance(caption) + TitleBarButtons;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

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
    MakeRoomForCaption(box, caption);
    // It takes the focus as well, for Space; a box without No keeps its own.
    if ((flags & DefaultButtonBits) == zolt::MessageBoxFlags::DefaultButton2) {
        box.setDefaultButton(QMessageBox::No);
    }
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
