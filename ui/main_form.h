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

// Built, like the Win32 window, from MainWindowTable and WindowTexts; the
// handlers read the components and hand over to the shared window code.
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
    // One file dropped on the window is chosen as through the open dialog; any
    // other drop is refused with a notice and chooses nothing.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Shown, and again once the window manager's frame is known, the frame
    // is fitted into the work area of its screen (see KeepOnScreen).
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
