// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "win32/control_table.h"
#include "win32/open_dialog.h"
#include "rewrite/patch_table.h"

#include <array>
#include <vector>

#include <windows.h>

// The main window. Its components come from the table that both windows
// build from (MainWindowTable), its menu and accelerators from the resource
// script; the handlers read the components
// and hand over to the rewrite, the message box and help.
class TForm1 {
public:
    // Builds the window, hidden, at its stored place with a client area of
    // 353 x 562 pixels below the menu bar, both scaled from 96 dpi to the
    // density of its screen; moved the least that keeps the whole frame in
    // the screen's work area, and made no larger than the area (scrolling its
    // contents then).
    explicit TForm1(HINSTANCE instance);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return window_; }
    HWND ClientArea() const { return clientArea_; }
    HWND StatusBar1() const { return statusBar_; }
    // The hints of the components, made when first wanted: once the pointer
    // is over the window, or on this call. The window has no other use for
    // them, so they are not made before it first shows.
    HWND Tooltips();
    // The component of that identifier (IDC_LABEL1, IDC_CHECKBOX1, ...).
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
    // Wheel turns not yet scrolled, in 1/WHEEL_DELTA of a line, as a
    // high-resolution wheel or a touchpad sends them.
    POINT wheeled_{0, 0};
    int dpi_ = 96; // pixels per inch of the window's screen
    std::array<HFONT, zolt::MainWindowTable::Faces.size()> fonts_{};
    // The components' windows in the table's order; none for a bevel.
    std::vector<HWND> controls_ = std::vector<HWND>(zolt::MainWindowTable::Components.size());
};
