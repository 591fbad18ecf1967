#include "ui/designed_window.h"

#include <commctrl.h>

#include <unordered_map>

#include "platform/win32/debug_log.h"

// Where Enter, Esc and Tab go, where the focus rests, and what the mouse does.
namespace tolvaro::ui {
namespace {

MouseButton ButtonOf(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK: return MouseButton::Left;
        case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK: return MouseButton::Right;
        case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK: return MouseButton::Middle;
    }
    return MouseButton::None;
}

// Labels and pictures: the kit makes their click from the press and the release.
bool ClickMadeByKit(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::PictureBox || kind == ControlKind::Image;
}

bool IsDown(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
           message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
}

// The controls the kit handles, with their window and their class's own
// procedure. Kept here rather than with the common controls' subclassing,
// whose every message asks the window manager for the window's property: one
// request to Wine's server a message, many at each move of a control.
struct Subclassed {
    DesignedWindow* window;
    WNDPROC original;
    int id;
};

std::unordered_map<HWND, Subclassed>& SubclassedControls() {
    static std::unordered_map<HWND, Subclassed> controls;  // the one GUI thread's
    return controls;
}

POINT ScreenPoint(HWND control, LPARAM lParam) {
    POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ::ClientToScreen(control, &point);
    return point;
}

}  // namespace

// ---- Keyboard and focus

bool DesignedWindow::TranslateKeys(const MSG& message) {
    const WPARAM key = message.wParam;
    if (message.message == WM_CHAR) return key == L'\r' || key == 0x1B || key == L'\t';  // used at the press
    if (message.message != WM_KEYDOWN && message.message != WM_KEYUP) return false;
    if (key != VK_RETURN && key != VK_ESCAPE && key != VK_TAB) return false;
    if (message.message == WM_KEYUP) return true;
    if (key == VK_TAB) {
        // As in a dialog: once the keyboard moves the focus, the focus shows.
        ::SendMessageW(hwnd(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        MoveFocus(::GetKeyState(VK_SHIFT) < 0);
    }
    if (key == VK_RETURN) PressEnter();
    return true;  // Esc: there is no cancel button
}

void DesignedWindow::PressEnter() {
    if (const BuiltControl* focused = controls_.Find(::GetFocus());
        focused && focused->design->kind == ControlKind::CommandButton) {
        if (!focused->design->mouseOnly && ::IsWindowEnabled(focused->hwnd)) Click(focused->design->id);
        return;
    }
    const ControlDesign* button = DefaultButton(design_);
    if (!button) return;
    const HWND hwnd = Control(button->id);
    if (hwnd && ::IsWindowEnabled(hwnd) && ::IsWindowVisible(hwnd)) Click(button->id);
}

void DesignedWindow::MoveFocus(bool backwards) {
    const BuiltControl* focused = controls_.Find(::GetFocus());
    const ControlDesign* next =
        NextInTabOrder(design_, focused ? focused->design : nullptr, backwards, [this](const ControlDesign& c) {
            const HWND hwnd = Control(c.id);
            return hwnd && ::IsWindowVisible(hwnd) && ::IsWindowEnabled(hwnd);
        });
    if (next) ::SetFocus(Control(next->id));
}

// The window is no dialog: it keeps its own focused control across activation.
void DesignedWindow::OnActivate(WORD state) {
    if (state == WA_INACTIVE) {
        HWND focused = ::GetFocus();
        if (focused && ::IsChild(hwnd(), focused)) focus_ = focused;
    } else {
        RestoreFocus();
    }
}

void DesignedWindow::RestoreFocus() {
    if (focus_ && ::IsWindow(focus_)) ::SetFocus(focus_);
}

// ---- Mouse

void DesignedWindow::Subclass(HWND control, int id) {
    // Setting the procedure sends the control no message: nothing reaches ControlProc before it is known.
    const auto original =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlProc)));
    if (!original) {
        TOLVARO_LOG_ERROR(L"SetWindowLongPtrW GWLP_WNDPROC", ::GetLastError());
        return;
    }
    SubclassedControls()[control] = {this, original, id};
}

LRESULT CALLBACK DesignedWindow::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    try {
        return RouteControlMessage(control, message, wParam, lParam);
    } catch (...) {
        TraceCaughtException(L"control procedure", message);
        const auto found = SubclassedControls().find(control);
        if (found == SubclassedControls().end()) return ::DefWindowProcW(control, message, wParam, lParam);
        const WNDPROC original = found->second.original;
        if (message == WM_NCDESTROY) {
            ::SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
            SubclassedControls().erase(found);
        }
        return ::CallWindowProcW(original, control, message, wParam, lParam);
    }
}

LRESULT DesignedWindow::RouteControlMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = SubclassedControls().find(control);
    if (found == SubclassedControls().end()) return ::DefWindowProcW(control, message, wParam, lParam);
    const Subclassed subclassed = found->second;
    DesignedWindow* window = subclassed.window;
    const int id = subclassed.id;
    const auto original = [&] { return ::CallWindowProcW(subclassed.original, control, message, wParam, lParam); };
    switch (message) {
        case WM_SETCURSOR:
            if (const BuiltControl* built = window->controls_.Find(control);
                built && built->design->pointer == Pointer::Help) {
                ::SetCursor(::LoadCursorW(nullptr, IDC_HELP));
                return TRUE;
            }
            break;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK: {
            if (window->PartMouse(control, message, lParam)) return 0;
            const BuiltControl* built = window->controls_.Find(control);
            if (built && window->MouseBeforeDefault(*built->design, control, false, message, lParam)) return 0;
            // A handler may have closed the window, and the control with it.
            if (!::IsWindow(control)) return 0;
            const LRESULT result = original();
            if (built && ::IsWindow(control)) window->MouseAfterDefault(control, id, message, lParam);
            return result;
        }
        case WM_NCDESTROY:
            ::SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclassed.original));
            SubclassedControls().erase(control);
            break;
    }
    return original();
}

// Mouse down, mouse up, then the click, as the toolkit orders them. Controls
// that react to the mouse alone, and those whose click the kit makes (labels
// and pictures), are handled here in full: true leaves their own handling out.
// The others (buttons, text boxes) are pressed by their own handling first,
// and their down event follows it; their up event comes before it, so that
// a click that closes the window comes last. `window` is the control's own,
// or for a drawn part its container's. The design is the table's: a handler
// may make controls, and move what was found for it.
bool DesignedWindow::MouseBeforeDefault(const ControlDesign& design, HWND window, bool drawn, UINT message,
                                        LPARAM lParam) {
    const int id = design.id;
    const POINT screen = ScreenPoint(window, lParam);
    const MouseButton button = ButtonOf(message);
    const bool ownHandling = design.mouseOnly || ClickMadeByKit(design.kind);
    if (message == WM_MOUSEMOVE) {
        OnMouse(id, MouseEvent::Move, MouseButton::None, screen);
        return false;
    }
    if (IsDown(message)) {
        if (!ownHandling) return false;
        if (!drawn && TakesFocus(design)) ::SetFocus(window);
        if (button == MouseButton::Left && ClickMadeByKit(design.kind)) pressed_ = id;
        // A press of any button captures the mouse, as in the toolkit: the
        // control pressed gets the release, wherever the pointer is by then.
        ::SetCapture(window);
        mousePart_ = drawn ? id : 0;
        OnMouse(id, MouseEvent::Down, button, screen);
        return true;
    }
    if (ownHandling && ::GetCapture() == window) {
        mousePart_ = 0;
        ::ReleaseCapture();
    }
    if (button == MouseButton::Left && ClickMadeByKit(design.kind)) {
        const bool clicked = pressed_ == id;
        pressed_ = 0;
        OnMouse(id, MouseEvent::Up, button, screen);
        // Released where it was pressed: a click. The handler may have closed the window.
        const POINT client{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (!clicked || !::IsWindow(window)) return true;
        RECT area{};
        if (!drawn) ::GetClientRect(window, &area);
        else if (const DrawnPart* part = controls_.Part(id)) area = part->Rect(dpi_);
        if (::PtInRect(&area, client)) Click(id);
        return true;
    }
    OnMouse(id, MouseEvent::Up, button, screen);
    return ownHandling;
}

void DesignedWindow::MouseAfterDefault(HWND control, int id, UINT message, LPARAM lParam) {
    if (IsDown(message)) OnMouse(id, MouseEvent::Down, ButtonOf(message), ScreenPoint(control, lParam));
}

}  // namespace tolvaro::ui
