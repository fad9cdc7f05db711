// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/application.h"
#include "win32/main_form.h"
#include "rewrite/patch_table.h"
#include "win32/system_library.h"
#include "rewrite/text_conversion.h"
#include "rewrite/text_conversion_windows.h"
#include "window/window_texts.h"

#include "tests/support/expected_window.h"
#include "tests/support/foreign_save_cases.h"
#include "tests/support/name_displays.h"
#include "tests/support/save_layout.h"
#include "tests/support/temp_files.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zolt::testing {
void PrintTo(const ExpectedComponent& component, std::ostream* out) {
    *out << component.name;
}
void PrintTo(const ForeignSaveCase& foreignCase, std::ostream* out) {
    *out << foreignCase.name;
}
} // namespace zolt::testing

namespace {

using zolt::testing::Bytes;
using zolt::testing::Expected;
using zolt::testing::ExpectedComponent;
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

// A message box as it showed: its text, its caption, and the flags that its
// buttons, its default button and its icon stand for.
struct Answered {
    std::wstring text;
    std::wstring caption;
    UINT flags;
};

// The box's flags read back from its controls: the buttons, which of them is
// the default, and which of the system's icons it shows.
UINT FlagsOf(HWND box) {
    UINT flags = GetDlgItem(box, IDYES) && GetDlgItem(box, IDNO) ? MB_YESNO : MB_OK;
    // The default button is the one drawn as such.
    const HWND no = GetDlgItem(box, IDNO);
    if (no && (GetWindowLongW(no, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
        flags |= MB_DEFBUTTON2;
    }
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        if (ClassOf(child) != L"Static" || !icon) {
            continue;
        }
        for (const auto& [name, bits] : {std::pair{IDI_HAND, MB_ICONERROR},
                                         {IDI_QUESTION, MB_ICONQUESTION},
                                         {IDI_EXCLAMATION, MB_ICONWARNING},
                                         {IDI_ASTERISK, MB_ICONINFORMATION}}) {
            if (icon == LoadIconW(nullptr, name)) {
                flags |= UINT(bits);
            }
        }
    }
    return flags;
}

// The box's text: the one static control that shows text.
std::wstring MessageOf(HWND box) {
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassOf(child) == L"Static" && !SendMessageW(child, STM_GETICON, 0, 0) &&
            GetWindowTextLengthW(child) > 0) {
            return TextOf(child);
        }
    }
    return {};
}

// While it lives, every message box that this thread opens is read and
// answered by pressing a button of it: a CBT hook sees the box's dialog
// window (#32770) activate, and a timer of the thread, which the box's own
// loop runs once the box has set itself up, reads it and posts the press to
// it, so that the box closes as it would on a click.
class BoxAnswerer {
public:
    using Answer = std::function<int(const Answered& box)>; // the button to press

    explicit BoxAnswerer(Answer answering) : answer(std::move(answering)) {
        current_ = this;
        hook_ = SetWindowsHookExW(WH_CBT, &Hook, nullptr, GetCurrentThreadId());
    }
    ~BoxAnswerer() {
        UnhookWindowsHookEx(hook_);
        current_ = nullptr;
    }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    Answer answer;
    std::vector<Answered> shown;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        const auto window = reinterpret_cast<HWND>(wParam);
        if (code == HCBT_ACTIVATE && ClassOf(window) == L"#32770" &&
            std::ranges::find(current_->opened_, window) == current_->opened_.end()) {
            current_->opened_.push_back(window);
            SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &Press);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static void CALLBACK Press(HWND, UINT, UINT_PTR timer, DWORD) {
        KillTimer(nullptr, timer);
        const HWND box = current_->opened_.back();
        current_->shown.push_back({MessageOf(box), TextOf(box), FlagsOf(box)});
        const int button = current_->answer(current_->shown.back());
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
    }

    static inline BoxAnswerer* current_ = nullptr;
    HHOOK hook_;
    std::vector<HWND> opened_; // every box opened, the newest last
};

class Win32FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);
        form = std::make_unique<TForm1>(GetModuleHandleW(nullptr));
        TApplication::Instance().MainForm = form->Handle();
        ShowWindow(form->Handle(), SW_SHOWNORMAL);
        UpdateWindow(form->Handle());
    }
    void TearDown() override {
        form.reset();
        TApplication::Instance().MainForm = nullptr;
        // The window's end asks the loop to quit; the next test's boxes run
        // loops of their own, which that would end before they show.
        MSG quit;
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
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
    int answer = IDOK;
    BoxAnswerer boxes{[this](const Answered&) { return answer; }};
    std::vector<Answered>& shown = boxes.shown;
};

// The Windows faces of the fixed-pitch and the proportional Gothic.
constexpr const wchar_t* Gothic = L"ＭＳ ゴシック";
constexpr const wchar_t* PGothic = L"ＭＳ Ｐゴシック";

std::wstring Wide(std::string_view utf8) {
    return zolt::Utf16(utf8);
}

// The window class of a component of the client area; none for a bevel,
// which the client area draws.
const wchar_t* ClassOf(const ExpectedComponent& component) {
    return component.kind == "label"                                          ? L"Static"
           : component.kind == "check box" || component.kind == "push button" ? L"Button"
                                                                              : nullptr;
}

// The components of the client area that are windows, in the layout at 96 dpi.
std::vector<ExpectedComponent> Controls() {
    std::vector<ExpectedComponent> controls;
    for (const ExpectedComponent& component : zolt::testing::ExpectedComponents()) {
        if (ClassOf(component)) {
            controls.push_back(component);
        }
    }
    return controls;
}

// The control's place, size and font are those of the layout scaled to DPI.
void ExpectScaledTo(HWND control, const ExpectedComponent& expected, int dpi) {
    const RECT place = PlaceOf(control);
    EXPECT_EQ(place.left, Scaled(expected.left, dpi));
    EXPECT_EQ(place.top, Scaled(expected.top, dpi));
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW face{};
    GetObjectW(font, sizeof face, &face);
    EXPECT_STREQ(face.lfFaceName, expected.proportional ? PGothic : Gothic);
    EXPECT_EQ(face.lfHeight, -Scaled(expected.pixels, dpi));
    EXPECT_EQ(face.lfCharSet, SHIFTJIS_CHARSET);
    if (expected.kind == "label") {
        const HDC device = GetDC(control);
        SelectObject(device, font);
        SIZE text;
        const std::wstring caption = Wide(expected.text);
        GetTextExtentPoint32W(device, caption.c_str(), int(caption.size()), &text);
        ReleaseDC(control, device);
        EXPECT_GE(place.right - place.left, text.cx) << "the whole text shows";
        EXPECT_GE(place.bottom - place.top, text.cy);
    } else {
        EXPECT_EQ(place.right - place.left, Scaled(expected.width, dpi));
        EXPECT_EQ(place.bottom - place.top, Scaled(expected.height, dpi));
    }
}

class EachComponent : public Win32FormTest,
                      public ::testing::WithParamInterface<ExpectedComponent> {};

TEST_P(EachComponent, HasItsClassTextPlaceHintAndFont) {
    const ExpectedComponent& expected = GetParam();
    const HWND control = Named(std::string(expected.name));
    ASSERT_TRUE(control);
    EXPECT_EQ(ClassOf(control), ClassOf(expected));
    EXPECT_EQ(TextOf(control), Wide(expected.text));
    ExpectScaledTo(control, expected, ScreenDpi());

    wchar_t tip[256] = L"";
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = form->ClientArea();
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = tip;
    SendMessageW(form->Tooltips(), TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(tip, Wide(expected.hint));
}

INSTANTIATE_TEST_SUITE_P(Layout, EachComponent, ::testing::ValuesIn(Controls()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Win32FormTest, WindowHasItsPlaceSizeMenuAndStatusBar) {
    const int dpi = ScreenDpi();
    EXPECT_EQ(GetDpiForWindow(form->Handle()), UINT(dpi)) << "the window knows its density";
    const ExpectedComponent& window = Expected("Form1");
    RECT outer, client;
    GetWindowRect(form->Handle(), &outer);
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(outer.left, Scaled(window.left, dpi));
    EXPECT_EQ(outer.top, Scaled(window.top, dpi));
    EXPECT_EQ(client.right, Scaled(window.width, dpi));
    EXPECT_EQ(client.bottom, Scaled(window.height, dpi));
    EXPECT_EQ(TextOf(form->Handle()), Wide(window.text));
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
    std::vector<std::wstring> expectedItems;
    for (const zolt::testing::ExpectedMenu& expected : zolt::testing::ExpectedMenus) {
        expectedItems.push_back(Wide(expected.title));
        expectedItems.push_back(L"  " + Wide(expected.item) + L'\t' + Wide(expected.shortcut));
    }
    EXPECT_EQ(items, expectedItems);

    const HWND status = form->StatusBar1();
    int parts[4] = {};
    EXPECT_EQ(SendMessageW(status, SB_GETPARTS, 4, reinterpret_cast<LPARAM>(parts)), 2);
    EXPECT_EQ(parts[0], Scaled(Expected("StatusPanel0").width, dpi));
    EXPECT_EQ(parts[1], -1);
    wchar_t panel[64];
    const LRESULT first = SendMessageW(status, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(panel));
    EXPECT_EQ(panel, Wide(Expected("StatusPanel0").text));
    EXPECT_TRUE(HIWORD(first) & SBT_POPOUT) << "panel 0 is raised";
    SendMessageW(status, SB_GETTEXTW, 1, reinterpret_cast<LPARAM>(panel));
    EXPECT_STREQ(panel, L"");
    RECT bar;
    GetWindowRect(status, &bar);
    MapWindowPoints(nullptr, form->Handle(), reinterpret_cast<POINT*>(&bar), 2);
    const ExpectedComponent& statusBar = Expected("StatusBar1");
    EXPECT_EQ(bar.bottom, Scaled(statusBar.top + statusBar.height, dpi));
    EXPECT_EQ(bar.right - bar.left, Scaled(statusBar.width, dpi));
    EXPECT_TRUE(GetWindowLongW(status, GWL_STYLE) & SBARS_SIZEGRIP);
}

// The visible part of the client area, in screen coordinates.
RECT VisiblePartOf(HWND area) {
    RECT visible;
    GetClientRect(area, &visible);
    MapWindowPoints(area, nullptr, reinterpret_cast<POINT*>(&visible), 2);
    return visible;
}

// Scrolls the client area line by line, as the arrows of its bars do, until
// the whole control shows; false when it never does.
bool ScrolledIntoView(HWND area, HWND control) {
    for (const auto& [bar, message] : {std::pair{SB_VERT, WM_VSCROLL}, {SB_HORZ, WM_HSCROLL}}) {
        for (const WORD request : {SB_LINEUP, SB_LINEDOWN}) {
            for (int step = 0; step < 500; ++step) {
                RECT place;
                GetWindowRect(control, &place);
                if (Inside(place, VisiblePartOf(area))) {
                    return true;
                }
                const int before = GetScrollPos(area, bar);
                SendMessageW(area, message, request, 0);
                if (GetScrollPos(area, bar) == before) {
                    break;
                }
            }
        }
    }
    return false;
}

// Whatever the screen: the whole frame lies in the work area, and so does
// every control, scrolled into view where the window is lower than its
// contents; it then scrolls only up and down. The window is at its stored
// place where its frame fits there; otherwise it is moved, along each
// direction, only as far as the edge that it would cross.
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
    EXPECT_TRUE(Inside(VisiblePartOf(form->ClientArea()), area));
    EXPECT_FALSE(GetWindowLongW(form->ClientArea(), GWL_STYLE) & WS_HSCROLL);
    for (const ExpectedComponent& component : Controls()) {
        EXPECT_TRUE(ScrolledIntoView(form->ClientArea(), Named(std::string(component.name))))
            << component.name;
    }
    RECT bar;
    GetWindowRect(form->StatusBar1(), &bar);
    EXPECT_TRUE(Inside(bar, area)) << "StatusBar1";
    const int left = Scaled(Expected("Form1").left, dpi), top = Scaled(Expected("Form1").top, dpi);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    EXPECT_EQ(frame.left, left + width <= area.right ? left : area.right - width);
    EXPECT_EQ(frame.top, top + height <= area.bottom ? top : area.bottom - height);
}

// Tab, as the message loop takes it, moves the focus through every control,
// and each one that takes it is scrolled into view.
TEST_F(Win32FormTest, TabScrollsTheFocusedControlIntoView) {
    for (int press = 0; press < 36; ++press) {
        const HWND before = GetFocus();
        MSG tab{before, WM_KEYDOWN, VK_TAB, 0, 0, {}};
        TApplication::Instance().Dispatch(tab, nullptr);
        const HWND focused = GetFocus();
        ASSERT_NE(focused, before) << "Tab moves the focus";
        RECT place;
        GetWindowRect(focused, &place);
        EXPECT_TRUE(Inside(place, VisiblePartOf(form->ClientArea()))) << NameOf(focused);
    }
}

// The wheel scrolls the contents by the system's lines per notch (three
// lines of 16 pixels at 96 dpi), sent to the focused component as Windows
// sends it; the parts of a notch that a high-resolution wheel sends add up,
// and a touchpad's sideways turns leave a window that scrolls only up and
// down as it is.
TEST_F(Win32FormTest, WheelScrollsTheContentsWhereTheyScroll) {
    const HWND area = form->ClientArea();
    const HWND focused = Named("CheckBox1");
    SetFocus(focused);
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_ALL;
    GetScrollInfo(area, SB_VERT, &bar);
    const int last = std::max(0, bar.nMax - int(bar.nPage) + 1);
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const int notch = int(lines) * Scaled(16, ScreenDpi());
    const auto turn = [&](int delta) {
        SendMessageW(focused, WM_MOUSEWHEEL, MAKEWPARAM(0, delta), 0);
        return GetScrollPos(area, SB_VERT);
    };
    const int line = Scaled(16, ScreenDpi());
    const auto within = [&](int position) { return std::clamp(position, 0, last); };
    ASSERT_EQ(GetScrollPos(area, SB_VERT), 0);
    EXPECT_EQ(turn(-WHEEL_DELTA), within(notch)) << "one notch towards the user";
    EXPECT_EQ(turn(-WHEEL_DELTA), within(2 * notch));
    const int down = within(2 * notch);
    EXPECT_EQ(turn(WHEEL_DELTA / (2 * int(lines))), down) << "half a line scrolls nothing";
    EXPECT_EQ(turn(WHEEL_DELTA / (2 * int(lines))), within(down - line)) << "two halves, a line";
    for (int notches = 0; notches < 100; ++notches) {
        turn(-WHEEL_DELTA);
    }
    EXPECT_EQ(GetScrollPos(area, SB_VERT), last) << "no further than the end";
    RECT place;
    GetWindowRect(Named("Button2"), &place);
    EXPECT_TRUE(Inside(place, VisiblePartOf(area))) << "the contents moved with the bar";
    SendMessageW(focused, WM_MOUSEHWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_EQ(GetScrollPos(area, SB_HORZ), 0);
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
    for (const ExpectedComponent& component : Controls()) {
        SCOPED_TRACE(component.name);
        ExpectScaledTo(Named(std::string(component.name)), component, dpi);
    }
    int parts[2] = {};
    SendMessageW(form->StatusBar1(), SB_GETPARTS, 2, reinterpret_cast<LPARAM>(parts));
    EXPECT_EQ(parts[0], Scaled(Expected("StatusPanel0").width, dpi));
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
    const auto tabOrder = zolt::testing::ExpectedTabOrder();
    const std::string first(tabOrder.front());
    EXPECT_EQ(GetFocus(), Named(first)) << first << " has the focus at start";
    std::vector<std::string> order;
    std::vector<std::string> expected;
    HWND control = Named(first);
    for (std::size_t step = 1; step <= tabOrder.size(); ++step) {
        control = GetNextDlgTabItem(form->Handle(), control, FALSE);
        order.push_back(NameOf(control));
        expected.emplace_back(tabOrder[step % tabOrder.size()]); // from the last to the first
    }
    EXPECT_EQ(order, expected);
    EXPECT_EQ(NameOf(GetNextDlgTabItem(form->Handle(), Named(first), TRUE)), tabOrder.back());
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
    for (const ExpectedComponent& component : Controls()) {
        if (!component.hint.empty()) {
            tools.emplace_back(Named(std::string(component.name)), Wide(component.hint));
        }
    }
    ASSERT_EQ(tools.size(), 18u) << "the check boxes and the buttons";
    tools.emplace_back(form->StatusBar1(), Wide(Expected("StatusBar1").hint));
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

using zolt::testing::After;
using zolt::testing::ForeignSaveCase;

class EachForeignCase : public Win32FormTest,
                        public ::testing::WithParamInterface<ForeignSaveCase> {};

TEST_P(EachForeignCase, StartAsksBeforeItWritesIntoAForeignSave) {
    const ForeignSaveCase& expected = GetParam();
    TempDir dir;
    const auto save = dir / "SAVE.USG";
    Bytes before = zolt::testing::WithLayoutDigits(zolt::testing::PatternBytes(3100));
    if (expected.foreign) {
        std::memcpy(before.data() + 784, " 7", 2);
    }
    WriteBytes(save, before);
    Bytes changed = before;
    if (const auto equals = expected.changeWhileAsking.find('='); equals != std::string::npos) {
        changed[std::stoul(std::string(expected.changeWhileAsking.substr(0, equals)))] =
            static_cast<unsigned char>(expected.changeWhileAsking[equals + 1]);
    }
    boxes.answer = [&](const Answered& box) {
        if (box.flags != (MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)) {
            return IDOK;
        }
        if (expected.changeWhileAsking == "removed") {
            std::filesystem::remove(save);
        } else if (!expected.changeWhileAsking.empty()) {
            WriteBytes(save, changed);
        }
        return expected.yes ? IDYES : IDNO;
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
        if (box.flags == (MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)) {
            EXPECT_EQ(box.caption, L"書き換え確認");
        }
    }
    std::vector<std::wstring> expectedTexts;
    for (const std::string_view text : expected.shown) {
        expectedTexts.push_back(Wide(text));
    }
    EXPECT_EQ(texts, expectedTexts);
    if (expected.after == After::Gone) {
        EXPECT_FALSE(std::filesystem::exists(save))
            << "a file removed while asking is not made again";
        return;
    }
    EXPECT_EQ(ReadBytes(save), expected.after == After::Patched ? patched
                               : expected.after == After::Kept  ? before
                                                                : changed);
}

INSTANTIATE_TEST_SUITE_P(ForeignSaves, EachForeignCase,
                         ::testing::ValuesIn(zolt::testing::ForeignSaveCases),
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
// on: the guard that the window's procedures run each message in.
TEST_F(Win32FormTest, AnExceptionInAHandlerIsShownAndTheWindowGoesOn) {
    TApplication::Instance().Guard([] { throw std::runtime_error("壊れた箱"); });
    TApplication::Instance().Guard([] { throw 42; });
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, L"壊れた箱.");
    EXPECT_EQ(shown[0].caption, L"zolt");
    EXPECT_EQ(shown[0].flags, UINT(MB_OK | MB_ICONERROR));
    EXPECT_EQ(shown[1].text, L"原因不明のエラーが発生しました.");
    Click(Named("Button1"));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].text, L"ファイル名が指定されてません");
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

// A drop of several files, of a folder or of another computer's file says so
// and leaves the file chosen before as it was: names in the test's folder (""
// is the folder itself), or names of another computer.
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
        const bool elsewhere = name.starts_with(L"\\\\") || name.starts_with(L"//");
        names.push_back(name.empty() ? dir.path().native()
                        : elsewhere  ? name
                                     : (dir.path() / name).native());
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
    RefusedDrop{"TwoFiles", {L"SAVE.USG", L"B.USG"}, L"ファイルは一つだけドロップしてください\n（指定ファイルは変わっていません）"},
    RefusedDrop{"AFileAndAFolder", {L"SAVE.USG", L""}, L"ファイルは一つだけドロップしてください\n（指定ファイルは変わっていません）"},
    RefusedDrop{"AFolder", {L""}, L"フォルダではなく\nファイルをドロップしてください\n（指定ファイルは変わっていません）"},
    RefusedDrop{"AnotherComputersFile", {L"\\\\server\\share\\SAVE.USG"}, L"ドロップできるのは\nこのコンピュータのファイルだけです\n（指定ファイルは変わっていません）"},
    RefusedDrop{"AnotherComputersFileBySlashes", {L"//server/share/SAVE.USG"}, L"ドロップできるのは\nこのコンピュータのファイルだけです\n（指定ファイルは変わっていません）"}),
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
    boxes.answer = [&](const Answered& box) {
        if (box.flags != (MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)) {
            return IDOK;
        }
        acceptedWhileAsking = GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES;
        DropOn(window, {dropped.native()});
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

// Every control character of a name and every character that shows nothing
// shows as its code point, so that the status bar keeps the name in one piece
// (a tab would split its text) and no two names show alike; a surrogate
// without its pair, which only UTF-16 can hold, shows as its code point too.
// Such names come only from a drop: those of the shared table that a Windows
// name can hold, and lone surrogates. The panel shows the whole path.
TEST_F(Win32FormTest, StatusPanelShowsANameOnOneLine) {
    const std::wstring folder = L"C:\\saves\\";
    std::vector<std::pair<std::wstring, std::wstring>> cases;
    for (const zolt::testing::NameDisplay& display : zolt::testing::NameDisplays) {
        if (zolt::testing::AnyFileCanHave(display) &&
            zolt::ValidUtf8(display.name) == display.name) {
            cases.emplace_back(folder + Wide(display.name), folder + Wide(display.shown));
        }
    }
    cases.emplace_back(folder + L"A\xd800.USG", folder + L"A<U+D800>.USG");
    cases.emplace_back(folder + L"A\xdc00\xd800.USG", folder + L"A<U+DC00><U+D800>.USG");
    cases.emplace_back(folder + L"A\xd83d\xde00\xd83d", folder + L"A\xd83d\xde00<U+D83D>");
    cases.emplace_back(folder + L"<U+D800>\xd800", folder + L"<U+003C>U+D800><U+D800>");
    std::set<std::wstring> shownBefore;
    for (const auto& [name, panel] : cases) {
        DropOn(form->Handle(), {name});
        EXPECT_EQ(form->OpenDialog1.FileName.native(), name);
        EXPECT_EQ(PanelText(form->StatusBar1()), panel);
        EXPECT_TRUE(shownBefore.insert(PanelText(form->StatusBar1())).second)
            << "shows as another: " << zolt::Utf8(panel);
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

// The help document's path, which holds the folder that zolt was put in,
// shows in the box as every name does.
TEST(HelpBoxText, NamesTheDocumentAsEveryNameShows) {
    for (const zolt::testing::NameDisplay& display : zolt::testing::NameDisplays) {
        EXPECT_EQ(zolt::WindowTexts::HelpMissing(display.name),
                  "ヘルプファイル " + std::string(display.shown) + " が見つかりません。")
            << display.what;
        EXPECT_EQ(zolt::WindowTexts::HelpNotOpened(display.name),
                  "ヘルプファイル " + std::string(display.shown) + " を開けませんでした。")
            << display.what;
    }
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
