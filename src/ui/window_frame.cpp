#include "ui/designed_window.h"

#include "platform/win32/startup_marks.h"
#include "ui/common_controls.h"
#include "ui/dpi.h"
#include "ui/window_icons.h"

// The frame, its place on the screen and its DPI.
namespace tolvaro::ui {
namespace {

constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

DWORD WindowStyle(const WindowDesign& design) {
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (design.minimiseBox) style |= WS_MINIMIZEBOX;
    if (design.maximiseBox) style |= WS_MAXIMIZEBOX;
    return style;
}

// The outer rectangle, at the origin, around the design's client area.
RECT OuterRect(const WindowDesign& design, int dpi) {
    RECT outer{0, 0, TwipsToPixels(design.clientWidth, dpi), TwipsToPixels(design.clientHeight, dpi)};
    ::AdjustWindowRectEx(&outer, WindowStyle(design), FALSE, kExStyle);
    return outer;
}

// Where a window of that outer size stands centred on the screen.
POINT CentredPlace(int width, int height) {
    return {CentredStart(::GetSystemMetrics(SM_CXSCREEN), width),
            CentredStart(::GetSystemMetrics(SM_CYSCREEN), height)};
}

}  // namespace

void DesignedWindow::Show() {
    if (hwnd()) {
        if (::IsIconic(hwnd())) ::ShowWindow(hwnd(), SW_RESTORE);
        ::SetForegroundWindow(hwnd());
        return;
    }
    // Tooltips and the themed controls, also for a window opened alone.
    EnableCommonControls();
    const std::wstring className(design_.className), caption = CreationCaption();
    // Made at the size and place that loading gives it, so that loading has
    // nothing to move: each move of a top-level window costs a round trip to
    // the window system.
    madeAtDpi_ = WindowDpi(nullptr);
    const RECT outer = OuterRect(design_, madeAtDpi_);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    const POINT place = CentredPlace(width, height);
    CreateAs(className.c_str(), 0, kExStyle, WindowStyle(design_), caption.c_str(), place.x, place.y, width, height,
             nullptr, nullptr);
    if (!hwnd()) return;
    TOLVARO_MARK(L"window created");
    // Loaded once made, outside its creation: a window half-loaded is not shown.
    if (!Guarded(L"window's load", 0, [this] { Load(); })) {
        Destroy();
        return;
    }
    ::ShowWindow(hwnd(), SW_SHOWNORMAL);
    TOLVARO_MARK(L"ShowWindow");
    ::UpdateWindow(hwnd());
    TOLVARO_MARK(L"UpdateWindow");
}

HWND DesignedWindow::CreateAsChild(HWND parent, int id, const PixelRect& place) {
    if (hwnd()) return hwnd();
    child_ = true;
    const std::wstring className(design_.className);
    if (CreateAs(className.c_str(), 0, 0, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, L"", place.left,
                 place.top, place.Width(), place.Height(), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id))))
        Load();
    return hwnd();
}

// The client area of the design at the window's DPI, the frame as it is: how
// wide a frame is at a DPI is for Windows to know.
bool DesignedWindow::FitClientArea() {
    RECT client{}, outer{};
    if (!::GetClientRect(hwnd(), &client) || !::GetWindowRect(hwnd(), &outer)) return false;
    const int width = TwipsToPixels(design_.clientWidth, dpi_), height = TwipsToPixels(design_.clientHeight, dpi_);
    if (client.right == width && client.bottom == height) return false;
    return ::SetWindowPos(hwnd(), nullptr, 0, 0, outer.right - outer.left - client.right + width,
                   outer.bottom - outer.top - client.bottom + height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
}

void DesignedWindow::CentreOnScreen() {
    RECT outer;
    if (!::GetWindowRect(hwnd(), &outer)) return;
    const POINT place = CentredPlace(outer.right - outer.left, outer.bottom - outer.top);
    if (place.x == outer.left && place.y == outer.top) return;  // made there
    ::SetWindowPos(hwnd(), nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DesignedWindow::ApplyDpi(int dpi, const RECT* suggested) {
    if (dpi <= 0) return;
    const bool changed = dpi != dpi_;
    dpi_ = dpi;
    if (suggested) {
        ::SetWindowPos(hwnd(), nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                       suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        FitClientArea();
    }
    if (!changed) return;
    // The controls take their new fonts before the old ones go.
    const GdiCache::Fonts oldFonts = gdi_.TakeFonts();
    // Parts drawn by their container are repainted with it below.
    for (const auto& part : parts_.InOrder()) {
        part->DpiChanged(FontFor(EffectiveFont(design_, part->Design())));
        if (part->Design().autoSize) SizeToText(*part);
    }
    if (iconGroup_ && !child_) SetWindowIcons(hwnd(), iconGroup_, true);
    OnDpiApplied();
    ::RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void DesignedWindow::SetIcons(const wchar_t* group) {
    iconGroup_ = group;
    // What the first paint shows, the small icon in the caption, as the
    // icon of its class, which no other window has: no icon message, which
    // turns each icon into the window system's data, before the window shows.
    // The large one, for the task switcher, comes once it is shown.
    iconsLater_ = !child_ && TopOwnerWindow(hwnd()) == hwnd() && SetClassSmallIcon(hwnd(), group);
    if (!iconsLater_) SetWindowIcons(hwnd(), group, true);
}

// Both as the window's own, sent once (it is its own top owner): the message
// tells the shell, which may have asked the class for them already, and the
// caption keeps the small picture, not one made from the large.
void DesignedWindow::SetIconsNow() {
    if (iconsLater_ && iconGroup_ && hwnd()) SetWindowIcons(hwnd(), iconGroup_, false);
    iconsLater_ = false;
}

double DesignedWindow::OuterWidthTwips() const {
    RECT outer{};
    ::GetWindowRect(hwnd(), &outer);
    return PixelsToTwips(outer.right - outer.left, dpi_);
}

}  // namespace tolvaro::ui
