// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QMainWindow>
#include <QString>

#include <exception>
#include <memory>

class HelpViewer;

// Owns the main window and the help window, and shows every message box and
// every error that leaves an event handler.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    static TApplication* Instance();

    // The main window, hidden; a form whose construction throws is never
    // stored.
    template <class Form> Form* CreateForm() {
        auto form = std::make_unique<Form>();
        Form* created = form.get();
        mainForm_ = std::move(form);
        return created;
    }

    // Returns once the main window is closed.
    void Run();

    QMainWindow* MainForm() const { return mainForm_.get(); }

    QString HelpFile() const { return helpFile_; }
    void SetHelpFile(const QString& helpFile) { helpFile_ = helpFile; }

    // A modal box owned by the main window; see ::ShowMessageBox.
    int ShowMessageBox(const QString& text, const QString& caption, quint32 flags);

    // The error's message with a full stop, captioned with the program's
    // name, as on Windows.
    void ShowErrorBox(const std::exception& error);

    // The same box for an exception that carries no message.
    void ShowUnknownErrorBox();

    // True when the topic was found; the help window shows either way.
    bool ShowHelpContext(int context);

    // An exception of any type that leaves a handler is shown in an error box
    // and the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void ShowErrorText(const QString& message);

    QString helpFile_;
    std::unique_ptr<HelpViewer> helpViewer_;
    std::unique_ptr<QMainWindow> mainForm_;
};
