// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "main_form.h"
#include "patch_table.h"
#include "system_library.h"

#include "save_layout.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <shlobj.h>

#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using zolt::testing::Bytes;
using zolt::testing::ReadBytes;
using zolt::testing::TempDir;
using zolt::testing::WriteBytes;

std::wstring TextOf(HWND window) {
    std::wstring text(size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64];
    return std::wstring(name, size_t(GetClassNameW(window, name, 64)));
}

// The density that the test run gives the screen (LOGPIXELS, as the Wine
// prefix was set), 96 unless given.
int ScreenDpi() {
    wchar_t value[16];
    const DWORD length = GetEnvironmentVariableW(L"LOGPIXELS", value, 16);
    return length > 0 && length < 16 ? std::stoi(value) : 96;
}

// A length of the layout at 96 dpi, scaled to DPI and rounded.
int Scaled(int pixels, int dpi) {
    return (pixels * dpi + 48) / 96;
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// A control's rectangle in the coordinates of the client area.
RECT PlaceOf(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// The notices shown while the form runs, answered by a fixed button.
struct Answered {
    std::wstring text;
    std::wstring caption;
    UINT flags;
};

class Win32FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);
        form = std::make_unique<TForm1>(GetModuleHandleW(nullptr));
        TApplication::Instance().MainForm = form->Handle();
        TApplication::Instance().MessageBoxFunction =
            [this](const std::wstring& text, const std::wstring& caption, UINT flags) {
                shown.push_back({text, caption, flags});
                return answer;
            };
        ShowWindow(form->Handle(), SW_SHOWNORMAL);
        UpdateWindow(form->Handle());
    }
    void TearDown() override {
        form.reset();
        TApplication::Instance().MessageBoxFunction = nullptr;
        TApplication::Instance().MainForm = nullptr;
    }

    HWND Named(const std::string& name) const {
        if (name.starts_with("CheckBox")) {
            return form->Control(IDC_CHECKBOX1 + std::stoi(name.substr(8)) - 1);
        }
        if (name.starts_with("Label")) {
            return form->Control(IDC_LABEL1 + std::stoi(name.substr(5)) - 1);
        }
        return form->Control(name == "Button1" ? IDC_BUTTON1 : IDC_BUTTON2);
    }

    std::string NameOf(HWND control) const {
        const int id = GetDlgCtrlID(control);
        if (id >= IDC_CHECKBOX1 && id < IDC_CHECKBOX1 + 16) {
            return "CheckBox" + std::to_string(id - IDC_CHECKBOX1 + 1);
        }
        return id == IDC_BUTTON1 ? "Button1" : id == IDC_BUTTON2 ? "Button2" : "?";
    }

    void Click(HWND control) { SendMessageW(control, BM_CLICK, 0, 0); }

    std::unique_ptr<TForm1> form;
    std::vector<Answered> shown;
    int answer = IDOK;
};

struct Component {
    const char* name;
    const wchar_t* className;
    int x, y, width, height; // labels: sized to their text
    const wchar_t* text;
    const wchar_t* hint;
    const wchar_t* face;
    int pixels;
};

void PrintTo(const Component& component, std::ostream* out) {
    *out << component.name;
}

constexpr const wchar_t* Gothic = L"ＭＳ ゴシック";
constexpr const wchar_t* PGothic = L"ＭＳ Ｐゴシック";
constexpr const wchar_t* Max = L"maxにします";

// The layout at 96 dpi.
const Component Components[] = {
    {"Label1", L"Static", 16, 16, 320, 19, L"ＫＯＲＶＥＮＨＡＬ　～三つの指輪～", L"", PGothic, 19},
    {"Label2", L"Static", 80, 48, 174, 27, L"改造プログラム", L"", PGothic, 27},
    {"Label3", L"Static", 264, 56, 55, 15, L"Ver 1.00", L"", PGothic, 15},
    {"Label4", L"Static", 16, 520, 330, 12, L"書き換える前にセーブデータをコピーしておいてください",
     L"", Gothic, 12},
    {"Label5", L"Static", 40, 88, 276, 12, L"（このプログラムはシナリオ１５～２５専用です）", L"",
     Gothic, 12},
    {"CheckBox1", L"Button", 72, 128, 81, 17, L"アーク", Max, Gothic, 12},
    {"CheckBox2", L"Button", 72, 160, 81, 17, L"ゴダール", Max, Gothic, 12},
    {"CheckBox3", L"Button", 72, 192, 81, 17, L"ドカティ", Max, Gothic, 12},
    {"CheckBox4", L"Button", 72, 224, 81, 17, L"エレノア", L"maxします", Gothic, 12},
    {"CheckBox5", L"Button", 72, 256, 81, 17, L"ウィル", Max, Gothic, 12},
    {"CheckBox6", L"Button", 72, 288, 81, 17, L"フェリオ", Max, Gothic, 12},
    {"CheckBox7", L"Button", 72, 320, 81, 17, L"アリシア", Max, Gothic, 12},
    {"CheckBox8", L"Button", 72, 352, 81, 17, L"ティーノ", Max, Gothic, 12},
    {"CheckBox9", L"Button", 208, 128, 89, 17, L"ランティア", Max, Gothic, 12},
    {"CheckBox10", L"Button", 208, 160, 73, 17, L"パミラ", Max, Gothic, 12},
    {"CheckBox11", L"Button", 208, 192, 73, 17, L"アリーナ", Max, Gothic, 12},
    {"CheckBox12", L"Button", 208, 224, 73, 17, L"ライア", Max, Gothic, 12},
    {"CheckBox13", L"Button", 208, 256, 73, 17, L"リーサ", Max, Gothic, 12},
    {"CheckBox14", L"Button", 208, 288, 73, 17, L"ルシーダ", Max, Gothic, 12},
    {"CheckBox15", L"Button", 208, 320, 89, 17, L"お雪ちゃん", Max, Gothic, 12},
    {"CheckBox16", L"Button", 208, 352, 73, 17, L"所持金", L"65,500にします", Gothic, 12},
    {"Button1", L"Button", 48, 400, 265, 57, L"書き換え開始", L"書き換えを開始します", Gothic, 12},
    {"Button2", L"Button", 112, 472, 145, 33, L"書き換え終了", L"書き換えを終了します", Gothic, 12},
};

// The control's place, size and font are those of the layout scaled to DPI.
void ExpectScaledTo(HWND control, const Component& expected, int dpi) {
    const RECT place = PlaceOf(control);
    EXPECT_EQ(place.left, Scaled(expected.x, dpi));
    EXPECT_EQ(place.top, Scaled(expected.y, dpi));
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW face{};
    GetObjectW(font, sizeof face, &face);
    EXPECT_STREQ(face.lfFaceName, expected.face);
    EXPECT_EQ(face.lfHeight, -Scaled(expected.pixels, dpi));
    EXPECT_EQ(face.lfCharSet, SHIFTJIS_CHARSET);
    if (std::wstring(expected.className) == L"Static") {
        const HDC device = GetDC(control);
        SelectObject(device, font);
        SIZE text;
        GetTextExtentPoint32W(device, expected.text, int(wcslen(expected.text)), &text);
        ReleaseDC(control, device);
        EXPECT_GE(place.right - place.left, text.cx) << "the whole text shows";
        EXPECT_GE(place.bottom - place.top, text.cy);
    } else {
        EXPECT_EQ(place.right - place.left, Scaled(expected.width, dpi));
        EXPECT_EQ(place.bottom - place.top, Scaled(expected.height, dpi));
    }
}

class EachComponent : public Win32FormTest, public ::testing::WithParamInterface<Component> {};

TEST_P(EachComponent, HasItsClassTextPlaceHintAndFont) {
    const Component& expected = GetParam();
    const HWND control = Named(expected.name);
    ASSERT_TRUE(control);
    EXPECT_EQ(ClassOf(control), expected.className);
    EXPECT_EQ(TextOf(control), expected.text);
    ExpectScaledTo(control, expected, ScreenDpi());

    wchar_t tip[256] = L"";
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = form->ClientArea();
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = tip;
    SendMessageW(form->Tooltips(), TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(tip, expected.hint);
}

INSTANTIATE_TEST_SUITE_P(Layout, EachComponent, ::testing::ValuesIn(Components),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Win32FormTest, WindowHasItsPlaceSizeMenuAndStatusBar) {
    const int dpi = ScreenDpi();
    EXPECT_EQ(GetDpiForWindow(form->Handle()), UINT(dpi)) << "the window knows its density";
    RECT outer, client;
    GetWindowRect(form->Handle(), &outer);
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(outer.left, Scaled(207, dpi));
    EXPECT_EQ(outer.top, Scaled(235, dpi));
    EXPECT_EQ(client.right, Scaled(353, dpi));
    EXPECT_EQ(client.bottom, Scaled(562, dpi));
    EXPECT_EQ(TextOf(form->Handle()), L"KORVENHAL-三つの指輪-");
    // No scroll bar at the stored size.
    EXPECT_FALSE(GetWindowLongW(form->ClientArea(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL));

    const HMENU menu = GetMenu(form->Handle());
    wchar_t text[64];
    std::vector<std::wstring> items;
    for (int top = 0; top < GetMenuItemCount(menu); ++top) {
        GetMenuStringW(menu, UINT(top), text, 64, MF_BYPOSITION);
        items.push_back(text);
        const HMENU popup = GetSubMenu(menu, top);
        for (int item = 0; item < GetMenuItemCount(popup); ++item) {
            GetMenuStringW(popup, UINT(item), text, 64, MF_BYPOSITION);
            items.push_back(L"  " + std::wstring(text));
        }
    }
    EXPECT_EQ(items, (std::vector<std::wstring>{L"File(&F)", L"  Open(&O)\tCtrl+O", L"Help(&H)",
                                                L"  ヘルプ\tF1"}));

    const HWND status = form->StatusBar1();
    int parts[4] = {};
    EXPECT_EQ(SendMessageW(status, SB_GETPARTS, 4, reinterpret_cast<LPARAM>(parts)), 2);
    EXPECT_EQ(parts[0], Scaled(80, dpi));
    EXPECT_EQ(parts[1], -1);
    wchar_t panel[64];
    const LRESULT first = SendMessageW(status, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(panel));
    EXPECT_STREQ(panel, L"指定ファイル");
    EXPECT_TRUE(HIWORD(first) & SBT_POPOUT) << "panel 0 is raised";
    SendMessageW(status, SB_GETTEXTW, 1, reinterpret_cast<LPARAM>(panel));
    EXPECT_STREQ(panel, L"");
    RECT bar;
    GetWindowRect(status, &bar);
    MapWindowPoints(nullptr, form->Handle(), reinterpret_cast<POINT*>(&bar), 2);
    EXPECT_EQ(bar.bottom, Scaled(562, dpi));
    EXPECT_EQ(bar.right - bar.left, Scaled(353, dpi));
    EXPECT_TRUE(GetWindowLongW(status, GWL_STYLE) & SBARS_SIZEGRIP);
}

// Whatever the screen: the whole frame, and so every control, lies in the
// work area. The window is at its stored place where its frame fits there;
// otherwise it is moved, along each direction, only as far as the edge that
// it would cross.
TEST_F(Win32FormTest, WholeWindowIsInTheWorkAreaOfItsScreen) {
    const int dpi = ScreenDpi();
    RECT frame;
    GetWindowRect(form->Handle(), &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(
        GetMonitorInfoW(MonitorFromWindow(form->Handle(), MONITOR_DEFAULTTONEAREST), &monitor));
    const RECT& area = monitor.rcWork;
    EXPECT_TRUE(Inside(frame, area))
        << "frame " << frame.left << "," << frame.top << " " << frame.right << "," << frame.bottom;
    for (const Component& component : Components) {
        RECT place;
        GetWindowRect(Named(component.name), &place);
        EXPECT_TRUE(Inside(place, area)) << component.name;
    }
    RECT bar;
    GetWindowRect(form->StatusBar1(), &bar);
    EXPECT_TRUE(Inside(bar, area)) << "StatusBar1";
    const int left = Scaled(207, dpi), top = Scaled(235, dpi);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    EXPECT_EQ(frame.left, left + width <= area.right ? left : area.right - width);
    EXPECT_EQ(frame.top, top + height <= area.bottom ? top : area.bottom - height);
}

// On a move to a screen of another density, Windows sends the new density
// and a rectangle: the window takes that rectangle and lays itself out anew.
TEST_F(Win32FormTest, DensityChangeRemakesFontsAndLayout) {
    const int dpi = ScreenDpi() == 144 ? 96 : 144;
    RECT suggested{100, 50, 100 + Scaled(369, dpi), 50 + Scaled(620, dpi)};
    SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    RECT frame;
    GetWindowRect(form->Handle(), &frame);
    EXPECT_TRUE(EqualRect(&frame, &suggested));
    for (const Component& component : Components) {
        SCOPED_TRACE(component.name);
        ExpectScaledTo(Named(component.name), component, dpi);
    }
    int parts[2] = {};
    SendMessageW(form->StatusBar1(), SB_GETPARTS, 2, reinterpret_cast<LPARAM>(parts));
    EXPECT_EQ(parts[0], Scaled(80, dpi));
}

TEST_F(Win32FormTest, AcceleratorsAreCtrlOAndF1) {
    const HACCEL table =
        LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_ACCELERATORS));
    ACCEL keys[8];
    const int count = CopyAcceleratorTableW(table, keys, 8);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(keys[0].fVirt & (FVIRTKEY | FCONTROL), FVIRTKEY | FCONTROL);
    EXPECT_EQ(keys[0].key, 'O');
    EXPECT_EQ(keys[0].cmd, IDM_OPENO1);
    EXPECT_EQ(keys[1].fVirt & (FVIRTKEY | FCONTROL), FVIRTKEY);
    EXPECT_EQ(keys[1].key, VK_F1);
    EXPECT_EQ(keys[1].cmd, IDM_K1);
}

TEST_F(Win32FormTest, TabGoesFromCheckBox5ToTheStartButtonAndBackUp) {
    EXPECT_EQ(GetFocus(), Named("CheckBox1")) << "CheckBox1 has the focus at start";
    std::vector<std::string> order;
    HWND control = Named("CheckBox1");
    for (int step = 0; step < 18; ++step) {
        control = GetNextDlgTabItem(form->Handle(), control, FALSE);
        order.push_back(NameOf(control));
    }
    std::vector<std::string> expected{"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5",
                                      "Button1"};
    for (int number = 6; number <= 16; ++number) {
        expected.push_back("CheckBox" + std::to_string(number));
    }
    expected.insert(expected.end(), {"Button2", "CheckBox1"});
    EXPECT_EQ(order, expected);
    EXPECT_EQ(NameOf(GetNextDlgTabItem(form->Handle(), Named("CheckBox1"), TRUE)), "Button2");
    for (const char* button : {"Button1", "Button2"}) {
        EXPECT_FALSE(GetWindowLongW(Named(button), GWL_STYLE) & BS_DEFPUSHBUTTON) << button;
    }
}

// Handles the form's messages as zolt.exe's loop does until the condition
// holds; false if it does not within five seconds.
template <class Condition> bool DispatchUntil(Condition condition) {
    const ULONGLONG deadline = GetTickCount64() + 5000;
    while (!condition()) {
        if (GetTickCount64() > deadline) {
            return false;
        }
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TApplication::Instance().Dispatch(message, nullptr);
        } else {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        }
    }
    return true;
}

// The pointer moves onto the middle of the window, as a mouse moves it.
void HoverOver(HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv((place.left + place.right) / 2, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv((place.top + place.bottom) / 2, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
}

// The hint that the tooltip window shows now, and for which window.
struct ShownHint {
    HWND tool = nullptr;
    std::wstring text;
};

ShownHint HintShownBy(HWND tooltips) {
    wchar_t text[256] = L"";
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.lpszText = text;
    if (!IsWindowVisible(tooltips) ||
        !SendMessageW(tooltips, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) {
        return {};
    }
    return {reinterpret_cast<HWND>(tool.uId), text};
}

TEST_F(Win32FormTest, EachHintShowsWhileThePointerRestsOnItsComponent) {
    std::vector<std::pair<HWND, std::wstring>> tools;
    for (int number = 1; number <= 16; ++number) {
        tools.emplace_back(Named("CheckBox" + std::to_string(number)), number == 4 ? L"maxします"
                                                                       : number == 16
                                                                           ? L"65,500にします"
                                                                           : L"maxにします");
    }
    tools.emplace_back(Named("Button1"), L"書き換えを開始します");
    tools.emplace_back(Named("Button2"), L"書き換えを終了します");
    tools.emplace_back(form->StatusBar1(), L"選択したファイル名が表示されます");
    for (const auto& [tool, hint] : tools) {
        HoverOver(tool);
        ShownHint shown;
        EXPECT_TRUE(DispatchUntil([&] {
            // Those that the loop feeds, made by the pointer's coming.
            shown = HintShownBy(TApplication::Instance().Tooltips);
            return shown.tool == tool;
        })) << "no hint for "
            << NameOf(tool);
        EXPECT_EQ(shown.text, hint) << NameOf(tool);
    }
    HoverOver(Named("Label2")); // no hint: the shown one goes
    EXPECT_TRUE(DispatchUntil([&] { return !IsWindowVisible(TApplication::Instance().Tooltips); }));
}

class EachCheckBox : public Win32FormTest, public ::testing::WithParamInterface<int> {};

TEST_P(EachCheckBox, StartWritesTheBytesOfItsOptionAndSaysDone) {
    const int number = GetParam();
    TempDir dir;
    const auto save = dir / "SAVE.USG";
    const Bytes before = zolt::testing::WithLayoutDigits(zolt::testing::PatternBytes(3100));
    WriteBytes(save, before);
    form->OpenDialog1.FileName = save;
    Click(Named("CheckBox" + std::to_string(number)));
    Click(Named("Button1"));

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"書き換えが終了しました");
    EXPECT_EQ(shown[0].caption, L"完了");
    EXPECT_EQ(shown[0].flags, 0x30u);
    EXPECT_EQ(ReadBytes(save), zolt::testing::PatchedByLayout(before, number));
    EXPECT_EQ(IsDlgButtonChecked(form->ClientArea(), IDC_CHECKBOX1 + number - 1), BST_CHECKED);
}

INSTANTIATE_TEST_SUITE_P(Options, EachCheckBox, ::testing::Range(1, 17),
                         [](const auto& info) { return "CheckBox" + std::to_string(info.param); });

TEST_F(Win32FormTest, StartRefusesWithoutFileOrTickAndChangesNothing) {
    Click(Named("CheckBox2"));
    Click(Named("Button1")); // no file chosen yet
    TempDir dir;
    const auto save = dir / "SAVE.USG";
    const Bytes before = zolt::testing::PatternBytes(3014);
    WriteBytes(save, before);
    form->OpenDialog1.FileName = dir / "GONE.USG";
    Click(Named("Button1"));
    form->OpenDialog1.FileName = save;
    Click(Named("CheckBox2")); // no tick left
    Click(Named("Button1"));

    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, L"ファイル名が指定されてません");
    EXPECT_EQ(shown[0].caption, L"ファイルオープンエラー");
    EXPECT_EQ(shown[1].text, L"ファイル名が指定されてません");
    EXPECT_EQ(shown[2].text, L"一つもチェックされてません");
    EXPECT_EQ(shown[2].caption, L"チェックエラー");
    for (const Answered& notice : shown) {
        EXPECT_EQ(notice.flags, 0x10u);
    }
    EXPECT_EQ(ReadBytes(save), before);
}

enum class After { Patched, Kept, Changed };

struct ForeignCase {
    const char* name;
    std::vector<int> ticked;
    bool foreign; // option 3's second value holds " 7"
    int answer;
    bool changeWhileAsking;
    std::vector<std::wstring> shown;
    After after;
};

void PrintTo(const ForeignCase& foreignCase, std::ostream* out) {
    *out << foreignCase.name;
}

class EachForeignCase : public Win32FormTest, public ::testing::WithParamInterface<ForeignCase> {};

TEST_P(EachForeignCase, StartAsksBeforeItWritesIntoAForeignSave) {
    const ForeignCase& expected = GetParam();
    TempDir dir;
    const auto save = dir / "SAVE.USG";
    Bytes before = zolt::testing::WithLayoutDigits(zolt::testing::PatternBytes(3100));
    if (expected.foreign) {
        std::memcpy(before.data() + 784, " 7", 2);
    }
    WriteBytes(save, before);
    Bytes changed = before;
    changed[784] = 'X';
    TApplication::Instance().MessageBoxFunction = [&](const std::wstring& text,
                                                      const std::wstring& caption, UINT flags) {
        shown.push_back({text, caption, flags});
        if (flags != (MB_YESNO | MB_ICONQUESTION)) {
            return IDOK;
        }
        if (expected.changeWhileAsking) {
            WriteBytes(save, changed);
        }
        return expected.answer;
    };
    form->OpenDialog1.FileName = save;
    Bytes patched = before;
    for (const int number : expected.ticked) {
        Click(Named("CheckBox" + std::to_string(number)));
        patched = zolt::testing::PatchedByLayout(patched, number);
    }
    Click(Named("Button1"));

    std::vector<std::wstring> texts;
    for (const Answered& box : shown) {
        texts.push_back(box.text);
        if (box.flags == (MB_YESNO | MB_ICONQUESTION)) {
            EXPECT_EQ(box.caption, L"書き換え確認");
        }
    }
    EXPECT_EQ(texts, expected.shown);
    EXPECT_EQ(ReadBytes(save), expected.after == After::Patched ? patched
                               : expected.after == After::Kept  ? before
                                                                : changed);
}

constexpr const wchar_t* ForeignQuestion =
    L"シナリオ１５～２５のセーブデータではないようです（オフセット 784 が数字ではなく 20 "
    L"37）。このまま書き換えますか？";
constexpr const wchar_t* Done = L"書き換えが終了しました";
constexpr const wchar_t* FileChanged =
    L"確認中にファイルが変更されました。ファイルを選び直してください";

INSTANTIATE_TEST_SUITE_P(
    ForeignSaves, EachForeignCase,
    ::testing::Values(
        ForeignCase{"SaveOfScenarios15To25", {3, 16}, false, IDNO, false, {Done}, After::Patched},
        ForeignCase{
            "ForeignValueTickedNo", {3, 16}, true, IDNO, false, {ForeignQuestion}, After::Kept},
        ForeignCase{"ForeignValueTickedYes",
                    {3, 16},
                    true,
                    IDYES,
                    false,
                    {ForeignQuestion, Done},
                    After::Patched},
        ForeignCase{"ForeignValueNotTicked", {1, 16}, true, IDNO, false, {Done}, After::Patched},
        ForeignCase{"FileChangedBeforeYes",
                    {3, 16},
                    true,
                    IDYES,
                    true,
                    {ForeignQuestion, FileChanged},
                    After::Changed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Win32FormTest, FinishClosesOnlyOnYes) {
    answer = IDNO;
    Click(Named("Button2"));
    EXPECT_TRUE(IsWindow(form->Handle()));
    answer = IDYES;
    Click(Named("Button2"));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, L"作業を終了しますか？");
    EXPECT_EQ(shown[0].caption, L"終了");
    EXPECT_EQ(shown[0].flags, 0x24u);
    EXPECT_FALSE(IsWindow(form->Handle()));
}

// A handler that throws, of any type, shows an error box and the window goes
// on: the seam throws from inside the start button's handler.
TEST_F(Win32FormTest, AnExceptionInAHandlerIsShownAndTheWindowGoesOn) {
    int calls = 0;
    TApplication::Instance().MessageBoxFunction = [&](const std::wstring& text,
                                                      const std::wstring& caption, UINT flags) {
        shown.push_back({text, caption, flags});
        if (++calls == 1) {
            throw std::runtime_error("壊れた箱");
        }
        if (calls == 3) {
            throw 42;
        }
        return IDOK;
    };
    Click(Named("Button1"));
    Click(Named("Button1"));
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[1].text, L"壊れた箱.");
    EXPECT_EQ(shown[1].caption, L"zolt");
    EXPECT_EQ(shown[1].flags, UINT(MB_OK | MB_ICONERROR));
    EXPECT_EQ(shown[3].text, L"原因不明のエラーが発生しました.");
    EXPECT_TRUE(IsWindow(form->Handle()));
}

// Drops the names on the window as Explorer does: DROPFILES, then the names,
// each ended by a zero, and one more zero.
void DropOn(HWND window, const std::vector<std::wstring>& names) {
    std::wstring list;
    for (const std::wstring& name : names) {
        list += name + L'\0';
    }
    const std::size_t bytes = sizeof(DROPFILES) + (list.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GHND, bytes);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), list.c_str(),
                list.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
}

std::wstring PanelText(HWND statusBar) {
    wchar_t panel[512];
    SendMessageW(statusBar, SB_GETTEXTW, 1, reinterpret_cast<LPARAM>(panel));
    return panel;
}

TEST_F(Win32FormTest, DroppedFileIsChosenAndShownInFull) {
    TempDir dir;
    const auto save = dir.path() / std::filesystem::path(u8"セーブ 01.USG");
    WriteBytes(save, zolt::testing::PatternBytes(3014));
    DropOn(form->Handle(), {save.native()});

    EXPECT_EQ(form->OpenDialog1.FileName, save);
    EXPECT_EQ(PanelText(form->StatusBar1()), save.native());
    EXPECT_TRUE(shown.empty());
}

// A drop of several files, or of a folder, says so and leaves the file chosen
// before as it was: names in the test's folder ("" is the folder itself).
struct RefusedDrop {
    const char* name;
    std::vector<std::wstring> names;
    const wchar_t* notice;
};

void PrintTo(const RefusedDrop& drop, std::ostream* out) {
    *out << drop.name;
}

class EachRefusedDrop : public Win32FormTest, public ::testing::WithParamInterface<RefusedDrop> {};

TEST_P(EachRefusedDrop, SaysSoAndChoosesNothing) {
    TempDir dir;
    std::vector<std::wstring> names;
    for (const wchar_t* name : {L"SAVE.USG", L"B.USG"}) {
        WriteBytes(dir.path() / name, zolt::testing::PatternBytes(3014));
    }
    for (const std::wstring& name : GetParam().names) {
        names.push_back(name.empty() ? dir.path().native() : (dir.path() / name).native());
    }
    const std::filesystem::path kept = dir.path() / L"KEPT.USG";
    form->OpenDialog1.FileName = kept;
    DropOn(form->Handle(), names);

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, GetParam().notice);
    EXPECT_EQ(shown[0].caption, L"ファイルオープンエラー");
    EXPECT_EQ(shown[0].flags, 0x10u);
    EXPECT_EQ(form->OpenDialog1.FileName, kept);
    EXPECT_EQ(PanelText(form->StatusBar1()), L"");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Drops, EachRefusedDrop, ::testing::Values(
    RefusedDrop{"TwoFiles", {L"SAVE.USG", L"B.USG"}, L"ファイルは一つだけドロップしてください（指定ファイルは変わっていません）"},
    RefusedDrop{"AFileAndAFolder", {L"SAVE.USG", L""}, L"ファイルは一つだけドロップしてください（指定ファイルは変わっていません）"},
    RefusedDrop{"AFolder", {L""}, L"フォルダではなくファイルをドロップしてください（指定ファイルは変わっていません）"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// While a box is open the window is disabled, as MessageBoxW and the Open
// dialog disable their owner, and takes no drop: one on it then would change
// the file that the question is about, and Yes would rewrite the dropped one.
TEST_F(Win32FormTest, WhileTheQuestionIsOpenADropChoosesNothing) {
    TempDir dir;
    Bytes foreign = zolt::testing::WithLayoutDigits(zolt::testing::PatternBytes(3100));
    std::memcpy(foreign.data() + 784, " 7", 2);
    const auto asked = dir / "ASKED.USG";
    const auto dropped = dir / "DROPPED.USG";
    WriteBytes(asked, foreign);
    WriteBytes(dropped, foreign);
    const HWND window = form->Handle();
    bool acceptedWhileAsking = true;
    TApplication::Instance().MessageBoxFunction = [&](const std::wstring& text,
                                                      const std::wstring& caption, UINT flags) {
        shown.push_back({text, caption, flags});
        if (flags != (MB_YESNO | MB_ICONQUESTION)) {
            return IDOK;
        }
        EnableWindow(window, FALSE);
        acceptedWhileAsking = GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES;
        DropOn(window, {dropped.native()});
        EnableWindow(window, TRUE);
        return IDYES;
    };
    form->OpenDialog1.FileName = asked;
    Click(Named("CheckBox3"));
    Click(Named("Button1"));

    EXPECT_FALSE(acceptedWhileAsking);
    EXPECT_TRUE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    EXPECT_EQ(form->OpenDialog1.FileName, asked);
    EXPECT_EQ(ReadBytes(asked), zolt::testing::PatchedByLayout(foreign, 3));
    EXPECT_EQ(ReadBytes(dropped), foreign);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, L"書き換えが終了しました");
}

// Every control character of a name shows, so that the status bar keeps it
// in one piece (a tab would split its text); what is not UTF-16 shows as
// U+FFFD. Such names come only from a drop.
TEST_F(Win32FormTest, StatusPanelShowsANameOnOneLine) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"C:\\saves\\A\tB.USG", L"C:\\saves\\A^IB.USG"},
        {L"C:\\saves\\ONE\nTWO.USG", L"C:\\saves\\ONE↵TWO.USG"},
        {L"C:\\saves\\\x1b[31mRED.USG", L"C:\\saves\\^[[31mRED.USG"},
        {L"C:\\saves\\A\x009b"
         L"\x2028"
         L"B.USG",
         L"C:\\saves\\AM-^[↵B.USG"},
        {L"C:\\saves\\A\xd800.USG", L"C:\\saves\\A\xfffd.USG"}, // a lone surrogate
    };
    for (const auto& [name, panel] : cases) {
        DropOn(form->Handle(), {name});
        EXPECT_EQ(form->OpenDialog1.FileName.native(), name);
        EXPECT_EQ(PanelText(form->StatusBar1()), panel);
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(Win32FormTest, MissingHelpDocumentIsNamedWhereItWasLookedFor) {
    wchar_t program[MAX_PATH];
    const std::wstring path(program, GetModuleFileNameW(nullptr, program, MAX_PATH));
    const std::wstring folder = path.substr(0, path.rfind(L'\\') + 1);

    EXPECT_FALSE(TApplication::Instance().ShowHelp("NOHELP.hlp"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"ヘルプファイル " + folder + L"NOHELP.html が見つかりません。");
    EXPECT_EQ(shown[0].caption, L"zolt");
    EXPECT_EQ(shown[0].flags, UINT(MB_OK | MB_ICONERROR));
}

// shell32 and comdlg32 are loaded when a drop, help or the Open dialog first
// needs them: a DLL that cannot be loaded, or that lacks the function, is
// named in an error box, and the caller is given no function.
TEST_F(Win32FormTest, SystemFunctionThatCannotBeHadIsNamedInABox) {
    const std::pair<const wchar_t*, const char*> missing[] = {
        {L"zoltnosuch32.dll", "GetOpenFileNameW"},
        {L"shell32.dll", "NoSuchFunctionW"},
    };
    for (const auto& [library, name] : missing) {
        EXPECT_EQ(SystemProcedure(library, name), nullptr) << name;
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, L"zoltnosuch32.dll を読み込めませんでした。");
    EXPECT_EQ(shown[1].text, L"shell32.dll を読み込めませんでした。");
    for (const Answered& box : shown) {
        EXPECT_EQ(box.caption, L"zolt");
        EXPECT_EQ(box.flags, 0x10u);
    }
    EXPECT_NE(SystemProcedure(L"comdlg32.dll", "GetOpenFileNameW"), nullptr);
    EXPECT_EQ(shown.size(), 2u);
}

} // namespace
