// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_form.h"

#include "application.h"
#include "rewrite_save_file.h"
#include "text_output.h"
#include "window_texts.h"

#include <commctrl.h>
#include <shellapi.h>

#include <stdexcept>
#include <string>

namespace {

namespace texts = zolt::WindowTexts;

constexpr wchar_t FormClass[] = L"TForm1";
constexpr wchar_t ClientAreaClass[] = L"TForm1ClientArea";
constexpr SIZE ClientSize{353, 562};

// "ＭＳ ゴシック" 12 px for the window, "ＭＳ Ｐゴシック" for the titles.
HFONT CreateFace(Face face) {
    constexpr int heights[] = {12, 19, 27, 15};
    const wchar_t* name = face == Face::Window12 ? L"ＭＳ ゴシック" : L"ＭＳ Ｐゴシック";
    return CreateFontW(-heights[int(face)], 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, name);
}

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

SCROLLINFO ScrollInfo(UINT mask) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = mask;
    return info;
}

// The name on one line: a line break shows as a visible mark.
std::wstring ShownName(const std::filesystem::path& name) {
    std::wstring shown = name.native();
    for (wchar_t& character : shown) {
        if (character == L'\r' || character == L'\n') {
            character = L'↵';
        }
    }
    return shown;
}

} // namespace

TForm1::TForm1(HINSTANCE instance) {
    RegisterClasses(instance, &WindowProcedure, &ClientAreaProcedure);
    for (std::size_t face = 0; face < fonts_.size(); ++face) {
        fonts_[face] = CreateFace(Face(face));
    }
    const HMENU menu = LoadMenuW(instance, MAKEINTRESOURCEW(IDR_MAINMENU));
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT frame{0, 0, ClientSize.cx, ClientSize.cy};
    AdjustWindowRectEx(&frame, style, TRUE, 0);
    window_ = CreateWindowExW(0, FormClass, zolt::Utf16(texts::Title).c_str(), style, 207, 235,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, menu,
                              instance, this);
    if (!window_) {
        throw std::runtime_error("cannot create the main window");
    }
    CreateComponents(instance);
    DragAcceptFiles(window_, TRUE);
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
    clientArea_ = CreateWindowExW(WS_EX_CONTROLPARENT, ClientAreaClass, nullptr,
                                  WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 0, 0, 0, 0,
                                  window_, reinterpret_cast<HMENU>(IDC_CLIENTAREA), instance, this);
    const HDC device = GetDC(window_);
    for (const ControlSpec& entry : ClientControls) {
        if (!entry.className) {
            continue; // a bevel: drawn by the client area
        }
        const std::wstring text = zolt::Utf16(entry.text);
        SIZE size{entry.width, entry.height};
        if (entry.className == std::wstring_view(WC_STATICW)) {
            // Sized to its text, whatever the metrics of the face at hand.
            SelectObject(device, FontOf(entry.face));
            GetTextExtentPoint32W(device, text.c_str(), int(text.size()), &size);
        }
        const HWND control =
            CreateWindowExW(0, entry.className, text.c_str(), WS_CHILD | WS_VISIBLE | entry.style,
                            entry.x, entry.y, size.cx, size.cy, clientArea_,
                            reinterpret_cast<HMENU>(INT_PTR(entry.id)), instance, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(entry.face)), FALSE);
    }
    ReleaseDC(window_, device);

    statusBar_ =
        CreateWindowExW(0, STATUSCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0,
                        0, 0, window_, reinterpret_cast<HMENU>(IDC_STATUSBAR1), instance, nullptr);
    SendMessageW(statusBar_, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(Face::Window12)), FALSE);
    int parts[] = {80, -1}; // the last panel reaches the right end
    SendMessageW(statusBar_, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
    SendMessageW(statusBar_, SB_SETTEXTW, 0 | SBT_POPOUT,
                 reinterpret_cast<LPARAM>(zolt::Utf16(texts::ChosenFileLabel).c_str()));
    SendMessageW(statusBar_, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(L""));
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
    for (const ControlSpec& entry : ClientControls) {
        if (!entry.hint.empty()) {
            addTooltip(clientArea_, Control(entry.id), entry.hint);
        }
    }
    addTooltip(window_, statusBar_, texts::StatusHint);
    return tooltips_;
}

// The status bar along the bottom, the client area above it, scrolling when
// it is smaller than its contents.
void TForm1::Layout() {
    if (!statusBar_) {
        return;
    }
    SendMessageW(statusBar_, WM_SIZE, 0, 0);
    RECT client, status;
    GetClientRect(window_, &client);
    GetWindowRect(statusBar_, &status);
    const int areaHeight = client.bottom - (status.bottom - status.top);
    MoveWindow(clientArea_, 0, 0, client.right, areaHeight, TRUE);
    // What stays visible once the bars that the contents call for are up: a
    // bar in one direction can call for the other.
    int width = client.right;
    int height = areaHeight;
    for (int pass = 0; pass < 2; ++pass) {
        width = client.right - (ClientContents.cy > height ? GetSystemMetrics(SM_CXVSCROLL) : 0);
        height = areaHeight - (ClientContents.cx > width ? GetSystemMetrics(SM_CYHSCROLL) : 0);
    }
    for (const auto& [bar, contents, page] : {std::tuple{SB_HORZ, ClientContents.cx, width},
                                              std::tuple{SB_VERT, ClientContents.cy, height}}) {
        SCROLLINFO info = ScrollInfo(SIF_RANGE | SIF_PAGE);
        info.nMax = int(contents) - 1;
        info.nPage = UINT(page);
        SetScrollInfo(clientArea_, bar, &info, TRUE);
        ScrollTo(bar, GetScrollPos(clientArea_, bar)); // as the new range allows
    }
}

void TForm1::Scroll(int bar, WORD request) {
    SCROLLINFO info = ScrollInfo(SIF_ALL);
    GetScrollInfo(clientArea_, bar, &info);
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP:
        position -= 16;
        break;
    case SB_LINEDOWN:
        position += 16;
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
    SetScrollInfo(clientArea_, bar, &info, TRUE);
    info.fMask = SIF_POS;
    GetScrollInfo(clientArea_, bar, &info); // within the range
    LONG& offset = bar == SB_HORZ ? scrolled_.x : scrolled_.y;
    const int delta = offset - info.nPos;
    if (delta != 0) {
        offset = info.nPos;
        ScrollWindowEx(clientArea_, bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr,
                       nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    }
}

void TForm1::PaintBevels(HDC device) const {
    for (const ControlSpec& entry : ClientControls) {
        if (!entry.className) {
            RECT edge{entry.x - scrolled_.x, entry.y - scrolled_.y,
                      entry.x + entry.width - scrolled_.x, entry.y + entry.height - scrolled_.y};
            DrawEdge(device, &edge, UINT(entry.style), BF_RECT);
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
    TApplication::Instance().ShowHelpContext(texts::HelpFile, texts::HelpContext);
}

void TForm1::Button1Click() {
    zolt::RewriteOptions options;
    for (std::size_t index = 0; index < options.size(); ++index) {
        options.set(index,
                    IsDlgButtonChecked(clientArea_, IDC_CHECKBOX1 + int(index)) == BST_CHECKED);
    }
    const zolt::Notice notice = zolt::RewriteSaveFile(OpenDialog1.FileName, options);
    TApplication::Instance().ShowMessageBox(notice.text, notice.caption, notice.flags);
}

void TForm1::Button2Click() {
    if (TApplication::Instance().ShowMessageBox(texts::FinishQuestion, texts::FinishQuestionCaption,
                                                MB_ICONQUESTION | MB_YESNO) == IDYES) {
        SendMessageW(window_, WM_CLOSE, 0, 0);
    }
}

// One dropped file, not a folder, is chosen as through the dialog.
void TForm1::DropFiles(HDROP drop) {
    if (DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) == 1) {
        std::wstring name(DragQueryFileW(drop, 0, nullptr, 0) + 1, L'\0');
        name.resize(DragQueryFileW(drop, 0, name.data(), UINT(name.size())));
        std::error_code ignored;
        if (!std::filesystem::is_directory(name, ignored)) {
            OpenDialog1.FileName = name;
            ShowChosenFile();
        }
    }
    DragFinish(drop);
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
        Layout();
        return true;
    case WM_ACTIVATE:
        // The focus comes back to where it was, CheckBox1 at first.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focused = GetFocus(); focused && IsChild(window_, focused)) {
                lastFocus_ = focused;
            }
        } else if (lastFocus_) {
            SetFocus(lastFocus_);
        }
        result = 0;
        return true;
    case WM_SETCURSOR:
        // The pointer is over the window: the hints may be wanted from now on.
        Tooltips();
        return false;
    case WM_DROPFILES:
        DropFiles(reinterpret_cast<HDROP>(wParam));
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
