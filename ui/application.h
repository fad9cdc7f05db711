// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QMainWindow>
#include <QString>

#include <exception>
#include <memory>

class HelpViewer;

// The one application object: it owns the main window and the help window,
// shows every message box and every error that leaves an event handler.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    static TApplication* Instance();

    // Builds the program's one main window, hidden. A form whose
    // construction throws is never stored.
    template <class Form> Form* CreateForm() {
        auto form = std::make_unique<Form>();
        Form* created = form.get();
        mainForm_ = std::move(form);
        return created;
    }

    // Shows the main window and handles events until it is closed.
    void Run();

    QMainWindow* MainForm() const { return mainForm_.get(); }

    QString HelpFile() const { return helpFile_; }
    void SetHelpFile(const QString& helpFile) { helpFile_ = helpFile; }

    // A modal box owned by the main window; see ::ShowMessageBox.
    int ShowMessageBox(const QString& text, const QString& caption, quint32 flags);

    // The error's message with a full stop, captioned with the application's
    // title, with the stop-sign icon.
    void ShowErrorBox(const std::exception& error);

    // The same box for an exception that carries no message.
    void ShowUnknownErrorBox();

    // Asks the help viewer for the topic of the help file; true when shown.
    bool ShowHelpContext(int context);

    // Every event is handled inside an error guard: an exception of any type
    // that leaves a handler is shown in an error box and the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void ShowErrorText(const QString& message);

    QString helpFile_;
    std::unique_ptr<HelpViewer> helpViewer_;
    std::unique_ptr<QMainWindow> mainForm_;
};
