// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/main_window_table.h"

#include "rewrite/patch_table.h"
#include "window/window_texts.h"

#include <algorithm>

namespace zolt::MainWindowTable {

namespace {

namespace texts = WindowTexts;

// These point into Faces itself, not at copies: TForm1::FontOf subtracts Faces.data() from a
// component's face to find its font, so a Face kept elsewhere would give a meaningless index.
constexpr const Face* Window = &WindowFace;
constexpr const Face* Title19 = &Faces[1];
constexpr const Face* Title27 = &Faces[2];
constexpr const Face* Title15 = &Faces[3];

// Caption and hint stay empty because CaptionOf and HintOf read a check box's from PatchTable by
// its number.
constexpr Component Box(int number, int x, int y, int width) {
    return {Kind::CheckBox, number, {x, y, width, 17}, {}, {}, Window};
}

// clang-format off
constexpr auto Table = std::to_array<Component>({
    {Kind::Label,        1, {16,  16,  320, 19},  texts::GameTitle,     {}, Title19},
    {Kind::Label,        2, {80,  48,  174, 27},  texts::ToolTitle,     {}, Title27},
    {Kind::Label,        3, {264, 56,  55,  15},  texts::Version,       {}, Title15},
    {Kind::LoweredBevel, 1, {8,   0,   337, 1},   {},                   {}, Window},
    {Kind::RaisedBevel,  2, {32,  112, 289, 273}, {},                   {}, Window},
    {Kind::Label,        4, {16,  520, 330, 12},  texts::CopyFirst,     {}, Window},
    {Kind::Label,        5, {40,  88,  276, 12},  texts::ScenariosOnly, {}, Window},
    Box(1, 72, 128, 81),
    Box(2, 72, 160, 81),
    Box(3, 72, 192, 81),
    Box(4, 72, 224, 81),
    Box(5, 72, 256, 81),
    {Kind::Button,       1, {48,  400, 265, 57},  texts::StartCaption,  texts::StartHint,  Window},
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
    {Kind::Button,       2, {112, 472, 145, 33},  texts::FinishCaption, texts::FinishHint, Window},
});
// clang-format on

const PatchOption& OptionOf(const Component& component) {
    // Numbers count from 1, the table from 0: CheckBox16 reads PatchTable[15]. Only for check
    // boxes, since a label's or button's number would pick an unrelated option.
    return PatchTable[std::size_t(component.number - 1)];
}

} // namespace

const std::span<const Component> Components{Table};

std::string NameOf(const Component& component) {
    const char* kind = "";
    switch (component.kind) {
    case Kind::Label:
        kind = "Label";
        break;
    // Both bevel kinds share one name, so their numbers must differ: the lowered one is Bevel1,
    // the raised one Bevel2.
    case Kind::LoweredBevel:
    case Kind::RaisedBevel:
        kind = "Bevel";
        break;
    case Kind::CheckBox:
        kind = "CheckBox";
        break;
    case Kind::Button:
        kind = "Button";
        break;
    }
    return kind + std::to_string(component.number);
}

std::string_view CaptionOf(const Component& component) {
    return component.kind == Kind::CheckBox ? OptionOf(component).caption : component.caption;
}

std::string_view HintOf(const Component& component) {
    return component.kind == Kind::CheckBox ? OptionOf(component).hint : component.hint;
}

// The furthest right and bottom edges need not belong to one component, so each is sought
// separately. Here Label4 gives both: 16 + 330 = 346 wide and 520 + 12 = 532 high, within
// ClientWidth and ClientHeight. An empty table would give 0 by 0.
Extent ContentsExtent() {
    Extent extent{0, 0};
    for (const Component& component : Components) {
        extent.width = std::max(extent.width, component.place.x + component.place.width);
        extent.height = std::max(extent.height, component.place.y + component.place.height);
    }
    return extent;
}

} // namespace zolt::MainWindowTable
