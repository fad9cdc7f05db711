#pragma once

#include <QMainWindow>

#include <memory>

namespace Ui {
class TForm1;
}

// The main window. Its components, texts and wiring come from main_form.ui;
// the handlers read the components and hand over to the rewrite and help.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    TForm1();
    ~TForm1() override;

public slots: // wired in main_form.ui
    void K1Click();

private:
    std::unique_ptr<Ui::TForm1> ui;
};

// The one main window, while it exists.
extern TForm1* Form1;
