#pragma once
// The one window procedure of the program's windows: `this` arrives with
// the WM_NCCREATE of the creation the kit started, is kept with the window,
// and every message goes to the derived class's HandleMessage, but for the
// life-cycle messages that do not come from the window's own life
// (window_life.h); the handle is cleared at WM_NCDESTROY. The base owns the
// handle and destroys the window in one place, Destroy.
#include <windows.h>

#include "ui/window_life.h"

namespace tolvaro::ui {

template <class T>
class WindowBase {
public:
    HWND hwnd() const { return hwnd_; }

protected:
    WindowBase() = default;
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;
    // The derived object is gone by now: the window, if still open, hears
    // nothing more of it as it goes.
    ~WindowBase() {
        if (!hwnd_) return;
        ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        Destroy();
    }

    // Creates the window of class `className` (registered on first use) for this object.
    HWND CreateAs(const wchar_t* className, UINT classStyle, DWORD exStyle, DWORD style, const wchar_t* caption,
                  int x, int y, int width, int height, HWND parent, HMENU menuOrId) {
        CreateKitWindow(static_cast<T*>(this), className, WindowProc, classStyle, exStyle, style, caption, x, y, width,
                        height, parent, menuOrId);
        return hwnd_;
    }

    // The one place a window of the kit is destroyed; its messages of
    // destruction then come from its own life.
    void Destroy() {
        if (!hwnd_) return;
        const LifeScope destroying(LifeScope::Destroying, nullptr);
        ::DestroyWindow(hwnd_);
        hwnd_ = nullptr;  // also for a window that was detached above
    }

    // WM_PAINT and WM_PRINTCLIENT, through the derived class's Paint(HDC).
    LRESULT PaintMessage(UINT message, WPARAM wParam) {
        if (message == WM_PRINTCLIENT) {
            static_cast<T*>(this)->Paint(reinterpret_cast<HDC>(wParam));
            return 0;
        }
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(hwnd_, &ps);
        static_cast<T*>(this)->Paint(dc);
        ::EndPaint(hwnd_, &ps);
        return 0;
    }

    // Nothing thrown crosses into Windows: what a handler could not finish
    // is traced, and the message gets Windows' own answer; a creation fails.
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
        LRESULT result = 0;
        if (Guarded(L"window procedure", message, [&] { result = Route(hwnd, message, wParam, lParam); })) return result;
        if (message == WM_NCDESTROY) Detach(hwnd);
        if (message == WM_NCCREATE) return FALSE;
        if (message == WM_CREATE) return -1;
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    }

private:
    static LRESULT Route(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<T*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (message == WM_NCCREATE) {
            // Only the creation the kit started, of a window that has no object yet:
            // lParam is read only then (a posted one may point anywhere).
            void* const creating = LifeScope::Creation();
            if (self || !creating ||
                reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams != creating) {
                TraceIgnoredMessage(message);
                return FALSE;
            }
            self = static_cast<T*>(creating);
            self->hwnd_ = hwnd;
            ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
        if (!self) return ::DefWindowProcW(hwnd, message, wParam, lParam);
        if (!LifeScope::IsOwnLifeMessage(message, static_cast<T*>(self))) {
            TraceIgnoredMessage(message);
            return 0;
        }
        // Windows' answer to it (DefWindowProc) would destroy the window: a
        // window standing in another closes with it, and a top-level one
        // takes it as a request that its handler answers.
        if (message == WM_CLOSE && (::GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD)) return 0;
        if (message != WM_NCDESTROY) return self->HandleMessage(message, wParam, lParam);
        struct DetachAfter {
            HWND window;
            ~DetachAfter() { Detach(window); }
        } const detach{hwnd};
        return self->HandleMessage(message, wParam, lParam);
    }

    static void Detach(HWND hwnd) noexcept {
        if (auto* self = reinterpret_cast<T*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA))) {
            ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            static_cast<WindowBase*>(self)->hwnd_ = nullptr;
        }
    }

    HWND hwnd_ = nullptr;
};

}  // namespace tolvaro::ui
