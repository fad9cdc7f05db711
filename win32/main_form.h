// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rewrite/patch_table.h"
#include "win32/control_table.h"
#include "win32/open_dialog.h"

#include <array>
#include <vector>

#include <windows.h>

// The main window: its components from MainWindowTable, its menu and
// accelerators from the resource script.
class TForm1 {
public:
    // Hidden, at the stored place and client size scaled from 96 dpi to its
    // screen's density, then fitted into that screen's work area (scrolling
    // its contents when cut). Throws when the window cannot be made.
    explicit TForm1(HINSTANCE instance);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return window_; }
    HWND ClientArea() const { return clientArea_; }
    HWND StatusBar1() const { return statusBar_; }
    // The components' hints, made on the first call (WM_SETCURSOR's, once the
    // pointer is over the window): under Wine their window and tools slow the
    // start, and nothing needs them before.
    HWND Tooltips();
    // By identifier (IDC_LABEL1, IDC_CHECKBOX1, ...); null for none.
    HWND Control(int id) const;

    TOpenDialog OpenDialog1;

    void OpenO1Click();
    void K1Click();
    void Button1Click();
    void Button2Click();

private:
    static LRESULT CALLBACK WindowProcedure(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK ClientAreaProcedure(HWND, UINT, WPARAM, LPARAM);
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void CreateComponents(HINSTANCE instance);
    RECT FrameAt(POINT topLeft) const;
    std::array<HFONT, zolt::MainWindowTable::Faces.size()> CreateFaces();
    RECT PlaceOf(const zolt::MainWindowTable::Component& component, HDC device) const;
    void PlaceStatusBarPanels();
    void PlaceComponents();
    void Layout();
    void Scroll(int bar, WORD request);
    void ScrollTo(int bar, int position);
    void Follow(int bar, int position); // moves the contents to the bar's position
    void Wheel(int bar, int delta);
    void ScrollIntoView(HWND control);
    void PaintBevels(HDC device) const;
    void DropFiles(HDROP drop);
    void ShowChosenFile();
    int Scaled(int pixels) const { return MulDiv(pixels, dpi_, 96); }
    HFONT FontOf(const zolt::MainWindowTable::Face* face) const {
        return fonts_[std::size_t(face - zolt::MainWindowTable::Faces.data())];
    }

    HWND window_ = nullptr;
    HWND clientArea_ = nullptr;
    HWND statusBar_ = nullptr;
    HWND tooltips_ = nullptr;
    HWND lastFocus_ = nullptr;
    POINT scrolled_{0, 0};
    LPARAM laidOut_ = -1; // the client size last laid out, as WM_SIZE gives it
    // Wheel turns not yet scrolled, as a high-resolution wheel or a touchpad
    // sends them: in 1/WHEEL_DELTA of a 16-pixel step at 96 dpi, or of a page
    // when the user chose scrolling by pages.
    POINT wheeled_{0, 0};
    int dpi_ = 96; // pixels per inch of the window's screen
    std::array<HFONT, zolt::MainWindowTable::Faces.size()> fonts_{};
    // In the table's order; null for a bevel.
    std::vector<HWND> controls_ = std::vector<HWND>(zolt::MainWindowTable::Components.size());
};
