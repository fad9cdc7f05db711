// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/main_form.h"

#include "win32/application.h"
#include "window/dropped_file.h"
#include "window/rewrite_request.h"
#include "win32/system_library.h"
#include "rewrite/text_conversion.h"
#include "rewrite/text_conversion_windows.h"
#include "window/window_texts.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace {

namespace texts = zolt::WindowTexts;
namespace table = zolt::MainWindowTable;

constexpr wchar_t FormClass[] = L"TForm1";
constexpr wchar_t ClientAreaClass[] = L"TForm1ClientArea";
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// The stored place and client size, in pixels at 96 dpi.
constexpr POINT StoredPlace{table::Left, table::Top};
constexpr SIZE ClientSize{table::ClientWidth, table::ClientHeight};

void RegisterClasses(HINSTANCE instance, WNDPROC form, WNDPROC clientArea) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpfnWndProc = form;
    windowClass.lpszClassName = FormClass;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    RegisterClassExW(&windowClass); // fails harmlessly when already registered
    windowClass.lpfnWndProc = clientArea;
    windowClass.lpszClassName = ClientAreaClass;
    windowClass.hIcon = nullptr;
    RegisterClassExW(&windowClass);
}

// Cut to the work area of its screen, then moved the least that puts it
// inside. Cut in height, it is widened by the vertical scroll bar
// (`barWidth`), which would otherwise take width from the contents and call
// for a horizontal bar too.
RECT FittedInWorkArea(RECT frame, int barWidth) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromRect(&frame, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return frame;
    }
    const RECT& area = monitor.rcWork;
    if (frame.bottom - frame.top > area.bottom - area.top) {
        frame.bottom = frame.top + (area.bottom - area.top);
        frame.right += barWidth;
    }
    frame.right = frame.left + std::min(frame.right - frame.left, area.right - area.left);
    const int dx =
        std::max(std::min(0, int(area.right - frame.right)), int(area.left - frame.left));
    const int dy =
        std::max(std::min(0, int(area.bottom - frame.bottom)), int(area.top - frame.top));
    OffsetRect(&frame, dx, dy);
    return frame;
}

SCROLLINFO ScrollInfo(UINT mask) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = mask;
    return info;
}

// On one line, as both windows show names.
std::wstring ShownName(const std::filesystem::path& name) {
    return zolt::Utf16(zolt::VisiblePath(name));
}

int ShowNotice(const zolt::Notice& notice) {
    return TApplication::Instance().ShowMessageBox(notice.text, notice.caption, notice.flags);
}

} // namespace

TForm1::TForm1(HINSTANCE instance) {
    RegisterClasses(instance, &WindowProcedure, &ClientAreaProcedure);
    const HMENU menu = LoadMenuW(instance, MAKEINTRESOURCEW(IDR_MAINMENU));
    // Created at the stored place, so that it is on the screen whose density
    // it then takes; sized and moved once that is known.
    window_ = CreateWindowExW(WS_EX_ACCEPTFILES, FormClass, zolt::Utf16(texts::Title).c_str(),
                              FormStyle, StoredPlace.x, StoredPlace.y, ClientSize.cx, ClientSize.cy,
                              nullptr, menu, instance, this);
    if (!window_) {
        throw std::runtime_error("cannot create the main window");
    }
    dpi_ = int(GetDpiForWindow(window_));
    CreateComponents(instance);
    RECT frame = FrameAt({Scaled(StoredPlace.x), Scaled(StoredPlace.y)});
    frame = FittedInWorkArea(frame, GetSystemMetricsForDpi(SM_CXVSCROLL, UINT(dpi_)));
    RECT created;
    GetWindowRect(window_, &created);
    SetWindowPos(window_, nullptr, frame.left, frame.top, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // A new size is laid out on its WM_SIZE; an unchanged one brings none.
    if (created.right - created.left == frame.right - frame.left &&
        created.bottom - created.top == frame.bottom - frame.top) {
        Layout();
    }
    lastFocus_ = Control(IDC_CHECKBOX1);
}

TForm1::~TForm1() {
    TApplication::Instance().Tooltips = nullptr;
    if (IsWindow(window_)) {
        DestroyWindow(window_);
    }
    for (HFONT font : fonts_) {
        DeleteObject(font);
    }
}

void TForm1::CreateComponents(HINSTANCE instance) {
    // Without scroll bars: SetScrollInfo shows each where the contents call for it.
    clientArea_ =
        CreateWindowExW(WS_EX_CONTROLPARENT, ClientAreaClass, nullptr, WS_CHILD | WS_VISIBLE, 0, 0,
                        0, 0, window_, reinterpret_cast<HMENU>(IDC_CLIENTAREA), instance, this);
    CreateFaces();
    // Each made in its place, size and face, so that none moves before the
    // window shows: under Wine every move is more work for the server.
    const HDC device = GetDC(window_);
    for (std::size_t index = 0; index < table::Components.size(); ++index) {
        const table::Component& component = table::Components[index];
        const ControlClass controlClass = ClassOf(component.kind);
        if (!controlClass.name) {
            continue; // a bevel: drawn by the client area
        }
        const RECT place = PlaceOf(component, device);
        controls_[index] =
            CreateWindowExW(0, controlClass.name, zolt::Utf16(table::CaptionOf(component)).c_str(),
                            WS_CHILD | WS_VISIBLE | controlClass.style, place.left, place.top,
                            place.right - place.left, place.bottom - place.top, clientArea_,
                            reinterpret_cast<HMENU>(INT_PTR(IdOf(component))), instance, nullptr);
        SendMessageW(controls_[index], WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(component.face)),
                     FALSE);
    }
    ReleaseDC(window_, device);

    statusBar_ =
        CreateWindowExW(0, STATUSCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0,
                        0, 0, window_, reinterpret_cast<HMENU>(IDC_STATUSBAR1), instance, nullptr);
    PlaceStatusBarPanels();
    SendMessageW(statusBar_, SB_SETTEXTW, 0 | SBT_POPOUT,
                 reinterpret_cast<LPARAM>(zolt::Utf16(texts::ChosenFileLabel).c_str()));
    SendMessageW(statusBar_, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(L""));
}

// The outer frame whose client area, below the menu bar, is the stored size
// at the window's density.
RECT TForm1::FrameAt(POINT topLeft) const {
    RECT frame{0, 0, Scaled(ClientSize.cx), Scaled(ClientSize.cy)};
    AdjustWindowRectExForDpi(&frame, FormStyle, TRUE, 0, UINT(dpi_));
    OffsetRect(&frame, topLeft.x - frame.left, topLeft.y - frame.top);
    return frame;
}

HWND TForm1::Control(int id) const {
    for (std::size_t index = 0; index < table::Components.size(); ++index) {
        if (controls_[index] && IdOf(table::Components[index]) == id) {
            return controls_[index];
        }
    }
    return nullptr;
}

// At the window's density. Returns those made before, which are the caller's
// to delete once every component has been given the new ones.
std::array<HFONT, table::Faces.size()> TForm1::CreateFaces() {
    const auto previous = fonts_;
    for (std::size_t face = 0; face < fonts_.size(); ++face) {
        fonts_[face] = CreateFace(table::Faces[face], Scaled(table::Faces[face].pixels));
    }
    return previous;
}

// In the client area at the window's density, as if not scrolled. A label is
// sized to its text in the face at hand, whatever its metrics; that face is
// left selected into `device`.
RECT TForm1::PlaceOf(const table::Component& component, HDC device) const {
    const table::Rect& place = component.place;
    SIZE size{Scaled(place.width), Scaled(place.height)};
    if (component.kind == table::Kind::Label) {
        const std::wstring text = zolt::Utf16(table::CaptionOf(component));
        SelectObject(device, FontOf(component.face));
        GetTextExtentPoint32W(device, text.c_str(), int(text.size()), &size);
    }
    return {Scaled(place.x), Scaled(place.y), Scaled(place.x) + size.cx, Scaled(place.y) + size.cy};
}

// The last panel reaches the right end.
void TForm1::PlaceStatusBarPanels() {
    SendMessageW(statusBar_, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(&table::WindowFace)),
                 FALSE);
    int parts[] = {Scaled(table::ChosenFilePanelWidth), -1};
    SendMessageW(statusBar_, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
}

// For a new density. Scrolled back first, as PlaceOf gives unscrolled places.
void TForm1::PlaceComponents() {
    ScrollTo(SB_HORZ, 0);
    ScrollTo(SB_VERT, 0);
    const auto previousFonts = CreateFaces();
    const HDC device = GetDC(window_);
    for (std::size_t index = 0; index < table::Components.size(); ++index) {
        if (const HWND control = controls_[index]) {
            const table::Component& component = table::Components[index];
            const RECT place = PlaceOf(component, device);
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(component.face)),
                         FALSE);
            MoveWindow(control, place.left, place.top, place.right - place.left,
                       place.bottom - place.top, TRUE);
        }
    }
    ReleaseDC(window_, device);
    PlaceStatusBarPanels();
    for (HFONT font : previousFonts) {
        DeleteObject(font);
    }
    Layout();
}

HWND TForm1::Tooltips() {
    if (tooltips_) {
        return tooltips_;
    }
    tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    SendMessageW(tooltips_, TTM_SETMAXTIPWIDTH, 0, 600); // the whole hint on one line
    TApplication::Instance().Tooltips = tooltips_;
    const auto addTooltip = [this](HWND parent, HWND tool, std::string_view hint) {
        std::wstring text = zolt::Utf16(hint);
        TOOLINFOW info{};
        info.cbSize = sizeof info;
        info.uFlags = TTF_IDISHWND; // fed by the message loop, see TApplication::Tooltips
        info.hwnd = parent;
        info.uId = reinterpret_cast<UINT_PTR>(tool);
        info.lpszText = text.data();
        SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    };
    for (const table::Component& component : table::Components) {
        if (const std::string_view hint = table::HintOf(component); !hint.empty()) {
            addTooltip(clientArea_, Control(IdOf(component)), hint);
        }
    }
    addTooltip(window_, statusBar_, texts::StatusHint);
    return tooltips_;
}

// The client area above the status bar scrolls when smaller than its
// contents.
void TForm1::Layout() {
    if (!statusBar_) {
        return;
    }
    SendMessageW(statusBar_, WM_SIZE, 0, 0);
    RECT client, status;
    GetClientRect(window_, &client);
    laidOut_ = MAKELPARAM(client.right, client.bottom);
    GetWindowRect(statusBar_, &status);
    const int areaHeight = client.bottom - (status.bottom - status.top);
    MoveWindow(clientArea_, 0, 0, client.right, areaHeight, TRUE);
    // What stays visible once the bars that the contents call for are up: a
    // bar in one direction can call for the other.
    int width = client.right;
    int height = areaHeight;
    const table::Extent contents = table::ContentsExtent();
    SIZE extent{Scaled(contents.width), Scaled(contents.height)};
    // A label sized to its face's text may reach past the table's extent.
    for (const HWND control : controls_) {
        if (control) {
            RECT place;
            GetWindowRect(control, &place);
            MapWindowPoints(nullptr, clientArea_, reinterpret_cast<POINT*>(&place), 2);
            extent.cx = std::max(extent.cx, place.right + scrolled_.x);
            extent.cy = std::max(extent.cy, place.bottom + scrolled_.y);
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        width = client.right -
                (extent.cy > height ? GetSystemMetricsForDpi(SM_CXVSCROLL, UINT(dpi_)) : 0);
        height =
            areaHeight - (extent.cx > width ? GetSystemMetricsForDpi(SM_CYHSCROLL, UINT(dpi_)) : 0);
    }
    for (const auto& [bar, contents, page] :
         {std::tuple{SB_HORZ, extent.cx, width}, std::tuple{SB_VERT, extent.cy, height}}) {
        SCROLLINFO info = ScrollInfo(SIF_RANGE | SIF_PAGE);
        info.nMax = int(contents) - 1;
        info.nPage = UINT(page);
        Follow(bar, SetScrollInfo(clientArea_, bar, &info, TRUE)); // as the new range allows
    }
}

void TForm1::Scroll(int bar, WORD request) {
    SCROLLINFO info = ScrollInfo(SIF_ALL);
    GetScrollInfo(clientArea_, bar, &info);
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP:
        position -= Scaled(16);
        break;
    case SB_LINEDOWN:
        position += Scaled(16);
        break;
    case SB_PAGEUP:
        position -= int(info.nPage);
        break;
    case SB_PAGEDOWN:
        position += int(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    default:
        break;
    }
    ScrollTo(bar, position);
}

void TForm1::ScrollTo(int bar, int position) {
    SCROLLINFO info = ScrollInfo(SIF_POS);
    info.nPos = position;
    Follow(bar, SetScrollInfo(clientArea_, bar, &info, TRUE)); // as the range clamped it
}

void TForm1::Follow(int bar, int position) {
    LONG& offset = bar == SB_HORZ ? scrolled_.x : scrolled_.y;
    const int delta = offset - position;
    if (delta != 0) {
        offset = position;
        ScrollWindowEx(clientArea_, bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr,
                       nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    }
}

// By the lines per notch that the user chose, or a page. `delta` is as the
// message gives it: away from the user, or to the right, is positive.
void TForm1::Wheel(int bar, int delta) {
    UINT lines = 3;
    SystemParametersInfoW(bar == SB_VERT ? SPI_GETWHEELSCROLLLINES : SPI_GETWHEELSCROLLCHARS, 0,
                          &lines, 0);
    const int sign = bar == SB_VERT ? -1 : 1; // away from the user is up
    LONG& pending = bar == SB_HORZ ? wheeled_.x : wheeled_.y;
    if ((pending < 0) != (delta < 0)) {
        pending = 0; // turned back: what was left of the other way is dropped
    }
    if (lines == WHEEL_PAGESCROLL) {
        pending += delta;
        const int pages = pending / WHEEL_DELTA;
        pending -= pages * WHEEL_DELTA;
        for (int page = 0; page < std::abs(pages); ++page) {
            Scroll(bar, sign * pages > 0 ? SB_PAGEDOWN : SB_PAGEUP);
        }
        return;
    }
    pending += delta * LONG(lines);
    const int whole = pending / WHEEL_DELTA;
    pending -= whole * WHEEL_DELTA;
    ScrollTo(bar, GetScrollPos(clientArea_, bar) + sign * whole * Scaled(16));
}

// The least scroll that shows the whole control, or its top-left part when it
// is larger than the area; a window outside the area is left alone.
void TForm1::ScrollIntoView(HWND control) {
    if (!control || GetParent(control) != clientArea_) {
        return;
    }
    RECT place, visible;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, clientArea_, reinterpret_cast<POINT*>(&place), 2);
    GetClientRect(clientArea_, &visible);
    for (const auto& [bar, low, high, end] :
         {std::tuple{SB_HORZ, place.left, place.right, visible.right},
          std::tuple{SB_VERT, place.top, place.bottom, visible.bottom}}) {
        const LONG offset = bar == SB_HORZ ? scrolled_.x : scrolled_.y;
        if (low < 0) {
            ScrollTo(bar, int(offset + low));
        } else if (high > end) {
            ScrollTo(bar, int(offset + std::min(low, high - end)));
        }
    }
}

void TForm1::PaintBevels(HDC device) const {
    for (const table::Component& component : table::Components) {
        if (!ClassOf(component.kind).name) {
            const table::Rect& place = component.place;
            RECT edge{Scaled(place.x), Scaled(place.y), Scaled(place.x) + Scaled(place.width),
                      Scaled(place.y) + Scaled(place.height)};
            OffsetRect(&edge, -scrolled_.x, -scrolled_.y);
            DrawEdge(device, &edge, EdgeOf(component.kind), BF_RECT);
        }
    }
}

void TForm1::ShowChosenFile() {
    SendMessageW(statusBar_, SB_SETTEXTW, 1,
                 reinterpret_cast<LPARAM>(ShownName(OpenDialog1.FileName).c_str()));
}

void TForm1::OpenO1Click() {
    OpenDialog1.Execute(window_);
    ShowChosenFile();
}

void TForm1::K1Click() {
    TApplication::Instance().ShowHelp(texts::HelpFile);
}

void TForm1::Button1Click() {
    zolt::RewriteOptions options;
    for (std::size_t index = 0; index < options.size(); ++index) {
        options.set(index,
                    IsDlgButtonChecked(clientArea_, IDC_CHECKBOX1 + int(index)) == BST_CHECKED);
    }
    auto started = zolt::StartRewrite(OpenDialog1.FileName, options);
    if (auto* question = std::get_if<zolt::RewriteQuestion>(&started)) {
        if (ShowNotice(question->notice) == IDYES) {
            ShowNotice(zolt::AnswerYes(std::move(*question)));
        }
        return;
    }
    ShowNotice(std::get<zolt::Notice>(started));
}

void TForm1::Button2Click() {
    if (TApplication::Instance().ShowMessageBox(texts::FinishQuestion, texts::FinishQuestionCaption,
                                                MB_ICONQUESTION | MB_YESNO) == IDYES) {
        SendMessageW(window_, WM_CLOSE, 0, 0);
    }
}

// By the rules that both windows share (window/dropped_file.h). None is taken
// while a box is open.
void TForm1::DropFiles(HDROP drop) {
    const auto dragQueryFile =
        SystemFunction<decltype(DragQueryFileW)>(L"shell32.dll", "DragQueryFileW");
    const auto dragFinish = dragQueryFile
                                ? SystemFunction<decltype(DragFinish)>(L"shell32.dll", "DragFinish")
                                : nullptr;
    if (!dragQueryFile || !dragFinish) {
        return; // said so, and nothing is chosen
    }
    const UINT count = dragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
    std::vector<zolt::DroppedName> dropped;
    for (UINT index = 0; index < count; ++index) {
        std::wstring name(dragQueryFile(drop, index, nullptr, 0) + 1, L'\0');
        name.resize(dragQueryFile(drop, index, name.data(), UINT(name.size())));
        const bool local = !zolt::NamesAnotherComputer(name);
        dropped.push_back({std::filesystem::path(std::move(name)), local});
    }
    dragFinish(drop);
    if (!IsWindowEnabled(window_)) {
        return; // a box is open, see WM_ENABLE
    }
    const auto chosen = zolt::DroppedFile(dropped);
    if (const auto* refusal = std::get_if<zolt::Notice>(&chosen)) {
        ShowNotice(*refusal);
        return;
    }
    OpenDialog1.FileName = std::get<std::filesystem::path>(chosen);
    ShowChosenFile();
}

bool TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDM_OPENO1:
            OpenO1Click();
            break;
        case IDM_K1:
            K1Click();
            break;
        case IDC_BUTTON1:
            Button1Click();
            break;
        case IDC_BUTTON2:
            Button2Click();
            break;
        default:
            break; // IDOK and IDCANCEL from Enter and Esc do nothing
        }
        return true;
    case WM_SIZE:
        // The first ShowWindow sends the size that is laid out already.
        if (lParam != laidOut_) {
            Layout();
        }
        return true;
    case WM_DPICHANGED: {
        // In the place and size that Windows suggests for the new density.
        dpi_ = HIWORD(wParam);
        PlaceComponents();
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested.left, suggested.top,
                     suggested.right - suggested.left, suggested.bottom - suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(clientArea_, nullptr, TRUE);
        result = 0;
        return true;
    }
    case WM_ACTIVATE:
        // Left to DefWindowProcW, the window would take the focus itself: it
        // goes back where it was, CheckBox1 at first.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focused = GetFocus(); focused && IsChild(window_, focused)) {
                lastFocus_ = focused;
            }
        } else if (lastFocus_) {
            SetFocus(lastFocus_);
        }
        result = 0;
        return true;
    case WM_FOCUSMOVED:
        // The control that has the focus is never out of sight.
        ScrollIntoView(GetFocus());
        return true;
    case WM_SETCURSOR:
        // The pointer is over the window: the hints may be wanted from now on.
        Tooltips();
        return false;
    case WM_ENABLE: {
        // A box or the Open dialog disables the window: a drop then would
        // change the file that the box is about (Yes to the question would
        // rewrite the dropped one), and the pointer shows none is taken. The
        // style is DragAcceptFiles' own, set without loading shell32.
        const LONG_PTR style = GetWindowLongPtrW(window_, GWL_EXSTYLE);
        SetWindowLongPtrW(window_, GWL_EXSTYLE,
                          wParam ? style | WS_EX_ACCEPTFILES : style & ~WS_EX_ACCEPTFILES);
        return true;
    }
    case WM_DROPFILES:
        DropFiles(reinterpret_cast<HDROP>(wParam));
        return true;
    case WM_MOUSEWHEEL: // the contents scroll, whatever has the focus
    case WM_MOUSEHWHEEL:
        result = SendMessageW(clientArea_, message, wParam, lParam);
        return true;
    case WM_DESTROY:
        PostQuitMessage(0);
        return true;
    default:
        (void)lParam;
        return false;
    }
}

LRESULT CALLBACK TForm1::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
        static_cast<TForm1*>(creation->lpCreateParams)->window_ = window;
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    LRESULT result = 0;
    bool handled = false;
    if (form) {
        TApplication::Instance().Guard(
            [&] { handled = form->HandleMessage(message, wParam, lParam, result); });
    }
    return handled ? result : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK TForm1::ClientAreaProcedure(HWND area, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(area, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(area, GWLP_USERDATA));
    switch (message) {
    case WM_COMMAND: // the buttons' clicks are the window's to handle
        return SendMessageW(GetParent(area), message, wParam, lParam);
    case WM_HSCROLL:
    case WM_VSCROLL:
        TApplication::Instance().Guard(
            [&] { form->Scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam)); });
        return 0;
    case WM_MOUSEWHEEL: // from the focused component too, which passes it up
    case WM_MOUSEHWHEEL:
        TApplication::Instance().Guard([&] {
            form->Wheel(message == WM_MOUSEHWHEEL ? SB_HORZ : SB_VERT,
                        GET_WHEEL_DELTA_WPARAM(wParam));
        });
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC device = BeginPaint(area, &paint);
        form->PaintBevels(device);
        EndPaint(area, &paint);
        return 0;
    }
    default:
        return DefWindowProcW(area, message, wParam, lParam);
    }
}
