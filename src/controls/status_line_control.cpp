#include "controls/status_line_control.h"

#include "platform/win32/product_identity_win32.h"

namespace tolvaro::controls {
namespace {
constexpr wchar_t kClassName[] = L"TolvaroStatusLine";
}

HWND StatusLineControl::Create(HWND parent, int id, const RECT& place) {
    static const ATOM registered = [] {
        WNDCLASSEXW wc{sizeof wc};
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = win32::ModuleInstance();
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kClassName;
        return ::RegisterClassExW(&wc);
    }();
    (void)registered;
    hwnd_ = ::CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE, place.left, place.top,
                              place.right - place.left, place.bottom - place.top, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), win32::ModuleInstance(), this);
    return hwnd_;
}

void StatusLineControl::SetShownText(std::wstring_view text) {
    const std::wstring shown(text);
    ::SetWindowTextW(hwnd_, shown.c_str());
    ::InvalidateRect(hwnd_, nullptr, TRUE);
    // Visible at once, also while the engine keeps the thread busy.
    ::UpdateWindow(hwnd_);
}

void StatusLineControl::SetSubCaption(std::wstring_view text) { SetShownText(L" " + std::wstring(text)); }

std::wstring StatusLineControl::SubCaption() const {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(hwnd_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
    return L" " + text;
}

LRESULT CALLBACK StatusLineControl::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<StatusLineControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<StatusLineControl*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return self ? self->HandleMessage(message, wParam, lParam) : ::DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT StatusLineControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: OnPaint(); return 0;
        case WM_NCDESTROY:
            ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
            hwnd_ = nullptr;
            return 0;
    }
    return ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

void StatusLineControl::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(hwnd_, &ps);
    RECT client;
    ::GetClientRect(hwnd_, &client);
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(hwnd_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
    ::SetBkMode(dc, TRANSPARENT);
    HGDIOBJ old = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    client.left += 7;
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    ::SelectObject(dc, old);
    ::EndPaint(hwnd_, &ps);
}

}  // namespace tolvaro::controls
