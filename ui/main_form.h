// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/notice.h"
#include "rewrite/patch_table.h"

#include <QMainWindow>

#include <array>

class QCheckBox;
class QLabel;
class QWidget;
class TOpenDialog;

// The main window. Its components, texts and tab order come from the table
// that both windows build from (MainWindowTable), its menu from the window
// texts; the handlers read the components and hand over to the rewrite, the
// message box and help.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    TForm1();
    ~TForm1() override;

    TOpenDialog* OpenDialog1;

public slots: // wired in the constructor
    void OpenO1Click();
    void K1Click();
    void Button1Click();
    void Button2Click();

protected:
    // A save file dropped on the window is chosen as through the open dialog;
    // any other drop is refused with a notice and chooses nothing.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Shown, the window keeps its stored place and size when its whole frame
    // fits the work area of its screen; otherwise it is made no larger than
    // the area, scrolling its contents, and moved the least that makes it
    // fit; once more when the window manager's frame becomes known.
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QWidget* CreateComponents();
    void CreateMenu();
    void CreateStatusBar();
    void KeepOnScreen();
    std::array<const QCheckBox*, zolt::OptionCount> OptionCheckBoxes() const;
    void ShowChosenFile();
    int ShowNotice(const zolt::Notice& notice); // the button that closed it

    std::array<QCheckBox*, zolt::OptionCount> checkBoxes_{};
    QLabel* chosenFilePanel_ = nullptr; // StatusPanel1
    bool frameUnknown_ = false;         // shown before the window manager framed it
};

// The one main window, once it is built.
extern TForm1* Form1;
