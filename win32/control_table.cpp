// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/control_table.h"

#include <commctrl.h>

using zolt::MainWindowTable::Kind;

// Gives only what differs between kinds; the form adds WS_CHILD and WS_VISIBLE.
ControlClass ClassOf(Kind kind) {
    switch (kind) {
    case Kind::Label:
        return {WC_STATICW, SS_LEFT | SS_NOPREFIX};
    case Kind::CheckBox:
        return {WC_BUTTONW, BS_AUTOCHECKBOX | WS_TABSTOP};
    case Kind::Button:
        return {WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP}; // never the default button
    case Kind::LoweredBevel:
    case Kind::RaisedBevel:
        break;
    }
    // The null name is what the form tests, both to create no window for a bevel and to find the
    // bevels to paint.
    return {nullptr, 0};
}

// Meant for bevels only: every kind but LoweredBevel gets the raised edge.
UINT EdgeOf(Kind kind) {
    return kind == Kind::LoweredBevel ? BDR_SUNKENOUTER : BDR_RAISEDINNER;
}

// Numbers start at 1 and the identifiers of a kind must be consecutive: CheckBox 3 is
// IDC_CHECKBOX1 + 2, and the form reads the options by the same sum.
int IdOf(const zolt::MainWindowTable::Component& component) {
    const int index = component.number - 1;
    switch (component.kind) {
    case Kind::Label:
        return IDC_LABEL1 + index;
    case Kind::CheckBox:
        return IDC_CHECKBOX1 + index;
    case Kind::Button:
        return IDC_BUTTON1 + index;
    case Kind::LoweredBevel:
    case Kind::RaisedBevel:
        break;
    }
    return 0;
}

const wchar_t* FaceNameOf(const zolt::MainWindowTable::Face& face) {
    return face.proportional ? L"ＭＳ Ｐゴシック" : L"ＭＳ ゴシック";
}

HFONT CreateFace(const zolt::MainWindowTable::Face& face, int height) {
    // The minus sign makes CreateFontW match the character height; a positive value would mean the
    // cell, with its internal leading.
    return CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, FaceNameOf(face));
}
