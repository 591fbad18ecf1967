#include "main_window/main_window.h"

#include <windows.h>

#include "controls/status_line_control.h"
#include "platform/win32/app_lifetime.h"
#include "platform/win32/product_identity_win32.h"

namespace tolvaro::main_window {
namespace {

constexpr wchar_t kClassName[] = L"TolvaroMainWindow";

class NetTweak {
public:
    void Show() {
        if (hwnd_) {
            ::SetForegroundWindow(hwnd_);
            return;
        }
        WNDCLASSEXW wc{sizeof wc};
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = win32::ModuleInstance();
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = kClassName;
        ::RegisterClassExW(&wc);
        const std::wstring caption = win32::CurrentProduct().productName + L" : Main Menu";
        ::CreateWindowExW(0, kClassName, caption.c_str(), WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                          CW_USEDEFAULT, CW_USEDEFAULT, 496, 279 + 30, nullptr, nullptr, win32::ModuleInstance(), this);
        ::ShowWindow(hwnd_, SW_SHOWNORMAL);
    }

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            auto* self = static_cast<NetTweak*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            self->hwnd_ = hwnd;
            ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
        auto* self = reinterpret_cast<NetTweak*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        return self ? self->HandleMessage(message, wParam, lParam) : ::DefWindowProcW(hwnd, message, wParam, lParam);
    }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case WM_CREATE: {
                win32::WindowOpened();
                RECT client;
                ::GetClientRect(hwnd_, &client);
                status_.Create(hwnd_, 100, RECT{0, client.bottom - 33, client.right, client.bottom});
                status_.SetShownText(L"STATUS : Waiting Task");
                return 0;
            }
            case WM_DESTROY:
                win32::WindowClosed();
                return 0;
            case WM_NCDESTROY:
                hwnd_ = nullptr;
                break;
        }
        return ::DefWindowProcW(hwnd_, message, wParam, lParam);
    }

    HWND hwnd_ = nullptr;
    controls::StatusLineControl status_;
};

NetTweak& Instance() {
    static NetTweak window;
    return window;
}

}  // namespace

void ShowNetTweak() { Instance().Show(); }

}  // namespace tolvaro::main_window
