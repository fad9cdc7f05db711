#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Runs `answer` on the message box that comes up while `show` runs, once the
// box is open; returns how many boxes came up.
inline int AnswerBoxes(const std::function<void()>& show,
                       const std::function<void(QMessageBox&)>& answer) {
    int boxes = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            box && box->isVisible()) {
            ++boxes;
            answer(*box);
        }
    });
    poll.start();
    show();
    return boxes;
}
