// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Runs `answer` on each modal window of type Dialog that comes up while `show`
// runs, once it is open; returns how many came up. `answer` must close it.
template <class Dialog = QMessageBox>
int AnswerModal(const std::function<void()>& show, const std::function<void(Dialog&)>& answer) {
    int opened = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            dialog && dialog->isVisible()) {
            ++opened;
            poll.stop(); // `answer` may wait for events itself
            answer(*dialog);
            poll.start();
        }
    });
    poll.start();
    show();
    return opened;
}

inline int AnswerBoxes(const std::function<void()>& show,
                       const std::function<void(QMessageBox&)>& answer) {
    return AnswerModal<QMessageBox>(show, answer);
}
