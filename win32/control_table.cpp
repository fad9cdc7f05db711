// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_table.h"

#include "patch_table.h"
#include "window_texts.h"

#include <commctrl.h>

namespace {

namespace texts = zolt::WindowTexts;

constexpr DWORD Label = SS_LEFT | SS_NOPREFIX;
constexpr DWORD CheckBox = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD Button = BS_PUSHBUTTON | WS_TABSTOP; // never the default button

constexpr const Face* Window = &WindowFont;
constexpr const Face* Title19 = &Faces[1];
constexpr const Face* Title27 = &Faces[2];
constexpr const Face* Title15 = &Faces[3];

// clang-format off
// Check box n: the caption and hint of option n.
constexpr ControlSpec Box(int number, int x, int y, int width) {
    const zolt::PatchOption& option = zolt::PatchTable[std::size_t(number - 1)];
    return {WC_BUTTONW, IDC_CHECKBOX1 + number - 1, option.caption, option.hint,
            x, y, width, 17, CheckBox, Window};
}

constexpr auto Controls = std::to_array<ControlSpec>({
    {WC_STATICW, IDC_LABEL1,     texts::GameTitle,     {}, 16,  16,  320, 19,  Label, Title19},
    {WC_STATICW, IDC_LABEL1 + 1, texts::ToolTitle,     {}, 80,  48,  174, 27,  Label, Title27},
    {WC_STATICW, IDC_LABEL1 + 2, texts::Version,       {}, 264, 56,  55,  15,  Label, Title15},
    {nullptr,    0,              {},                   {}, 8,   0,   337, 1,   BDR_SUNKENOUTER, Window},
    {nullptr,    0,              {},                   {}, 32,  112, 289, 273, BDR_RAISEDINNER, Window},
    {WC_STATICW, IDC_LABEL1 + 3, texts::CopyFirst,     {}, 16,  520, 330, 12,  Label, Window},
    {WC_STATICW, IDC_LABEL1 + 4, texts::ScenariosOnly, {}, 40,  88,  276, 12,  Label, Window},
    Box(1, 72, 128, 81),
    Box(2, 72, 160, 81),
    Box(3, 72, 192, 81),
    Box(4, 72, 224, 81),
    Box(5, 72, 256, 81),
    {WC_BUTTONW, IDC_BUTTON1, texts::StartCaption, texts::StartHint, 48, 400, 265, 57, Button, Window},
    Box(6, 72, 288, 81),
    Box(7, 72, 320, 81),
    Box(8, 72, 352, 81),
    Box(9, 208, 128, 89),
    Box(10, 208, 160, 73),
    Box(11, 208, 192, 73),
    Box(12, 208, 224, 73),
    Box(13, 208, 256, 73),
    Box(14, 208, 288, 73),
    Box(15, 208, 320, 89),
    Box(16, 208, 352, 73),
    {WC_BUTTONW, IDC_BUTTON2, texts::FinishCaption, texts::FinishHint, 112, 472, 145, 33, Button, Window},
});
// clang-format on

} // namespace

const std::span<const ControlSpec> ClientControls{Controls};
