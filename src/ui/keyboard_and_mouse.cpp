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
};

std::unordered_map<HWND, Subclassed>& SubclassedControls() {
    static std::unordered_map<HWND, Subclassed> controls;  // the one GUI thread's
    return controls;
}

// As in a dialog: from then on the focus shows, and it moves from the focused
// part to the next of the design's tab order that is shown and enabled.
void MoveFocusByTab(HWND window, const WindowDesign& design, const Parts& parts, bool backwards) {
    ::SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    const Part* focused = parts.Find(::GetFocus());
    const ControlDesign* next =
        NextInTabOrder(design, focused ? &focused->Design() : nullptr, backwards, [&parts](const ControlDesign& c) {
            const HWND hwnd = parts.WindowOf(c.id);
            return hwnd && ::IsWindowVisible(hwnd) && ::IsWindowEnabled(hwnd);
        });
    if (next) ::SetFocus(parts.WindowOf(next->id));
}

POINT ScreenPoint(HWND control, LPARAM lParam) {
    POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ::ClientToScreen(control, &point);
    return point;
}

}  // namespace

bool DesignedWindow::TranslateKeys(const MSG& message) {
    const WPARAM key = message.wParam;
    if (message.message == WM_CHAR) return key == L'\r' || key == 0x1B || key == L'\t';  // used at the press
    if (message.message != WM_KEYDOWN && message.message != WM_KEYUP) return false;
    if (key != VK_RETURN && key != VK_ESCAPE && key != VK_TAB) return false;
    if (message.message == WM_KEYUP) return true;
    if (key == VK_TAB) MoveFocusByTab(hwnd(), design_, parts_, ::GetKeyState(VK_SHIFT) < 0);
    if (key == VK_RETURN) PressEnter();
    return true;  // Esc: there is no cancel button
}

void DesignedWindow::PressEnter() {
    if (const Part* focused = parts_.Find(::GetFocus());
        focused && focused->Design().kind == ControlKind::CommandButton) {
        if (!focused->Design().mouseOnly && ::IsWindowEnabled(focused->Window())) Click(focused->Id());
        return;
    }
    const ControlDesign* button = DefaultButton(design_);
    if (!button) return;
    const HWND hwnd = Control(button->id);
    if (hwnd && ::IsWindowEnabled(hwnd) && ::IsWindowVisible(hwnd)) Click(button->id);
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

void DesignedWindow::RestoreFocus() { if (focus_ && ::IsWindow(focus_)) ::SetFocus(focus_); }

// ---- Mouse

void DesignedWindow::Subclass(HWND control) {
    // Setting the procedure sends the control no message: nothing reaches ControlProc before it is known.
    const auto original =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlProc)));
    if (!original) {
        TOLVARO_LOG_ERROR(L"SetWindowLongPtrW GWLP_WNDPROC", ::GetLastError());
        return;
    }
    SubclassedControls()[control] = {this, original};
}

// The kit's procedure stays in front of the control's own until the control
// goes: nothing in front of it (or behind) is cut out of the chain, and a
// life-cycle message that is not of the control's own life (its window's
// destruction) reaches neither.
LRESULT CALLBACK DesignedWindow::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    const auto found = SubclassedControls().find(control);
    if (found == SubclassedControls().end()) return ::DefWindowProcW(control, message, wParam, lParam);
    const Subclassed subclassed = found->second;
    if (!LifeScope::IsOwnControlLifeMessage(message)) {
        TraceIgnoredMessage(message);
        return 0;
    }
    if (message == WM_NCDESTROY) SubclassedControls().erase(found);
    if (!IsPointerMessage(message)) return ::CallWindowProcW(subclassed.original, control, message, wParam, lParam);
    LRESULT result = 0;
    if (Guarded(L"control procedure", message,
                [&] { result = subclassed.window->RoutePointer(control, message, wParam, lParam, subclassed.original); }))
        return result;
    return ::CallWindowProcW(subclassed.original, control, message, wParam, lParam);
}

// The pointer's router, over a window of the kit's (a control, or a
// container with the parts it draws): first the help pointer, the tooltip
// told, then the part under the pointer; unless that answered, the window's
// own handling (`own`), and after it the press told of the window's own part.
LRESULT DesignedWindow::RoutePointer(HWND window, UINT message, WPARAM wParam, LPARAM lParam, WNDPROC own) {
    const Part* self = parts_.Find(window);
    if (message == WM_SETCURSOR && self && self->Design().pointer == Pointer::Help) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_HELP));
        return TRUE;
    }
    if (message != WM_SETCURSOR) {
        if (self) tooltips_.Relay(window, message, wParam, lParam);
        const Part* part = PointerPart(window, self, lParam);
        if (part && MouseBeforeDefault(part->Design(), window, message, lParam)) return 0;
        // A part drawn there takes it whole, as its own window would.
        if (part && part != self) return 0;
        // A handler may have closed the window, and this one with it.
        if (!::IsWindow(window)) return 0;
    }
    const LRESULT result = ::CallWindowProcW(own, window, message, wParam, lParam);
    // The handling may have closed the window too; the part is looked up again.
    if (IsDown(message) && ::IsWindow(window))
        if (const Part* pressed = parts_.Find(window))
            OnMouse(pressed->Id(), MouseEvent::Down, ButtonOf(message), ScreenPoint(window, lParam));
    return result;
}

// The part the container has the pointer captured for (none when the
// container has it for itself), else the one under the pointer; else the
// window's own. Only a container that draws something asks who has the
// pointer: under Wine each question is a round trip to the window system, at
// every move of the mouse.
const Part* DesignedWindow::PointerPart(HWND window, const Part* own, LPARAM lParam) const {
    const DrawnParts* drawn = parts_.DrawnIn(window);
    if (!drawn) return own;
    DrawnPart* part = nullptr;
    if (::GetCapture() == window) part = captured_ ? drawn->Find(captured_) : nullptr;
    else part = drawn->At({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    return part ? part : own;
}

// Mouse down, mouse up, then the click, as the toolkit orders them. Controls
// that react to the mouse alone, and those whose click the kit makes (labels
// and pictures), are handled here in full: true leaves their own handling out.
// The others (buttons, text boxes) are pressed by their own handling first,
// and their down event follows it; their up event comes before it, so that
// a click that closes the window comes last. `window` is the control's own,
// or for a drawn part its container's. The design is the table's: a handler
// may make controls, or close the window and its parts with it.
bool DesignedWindow::MouseBeforeDefault(const ControlDesign& design, HWND window, UINT message, LPARAM lParam) {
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
        if (TakesFocus(design)) ::SetFocus(window);  // never a drawn part
        if (button == MouseButton::Left && ClickMadeByKit(design.kind)) pressed_ = id;
        // A press of any button captures the mouse, as in the toolkit: the
        // control pressed gets the release, wherever the pointer is by then.
        ::SetCapture(window);
        captured_ = id;
        OnMouse(id, MouseEvent::Down, button, screen);
        return true;
    }
    if (ownHandling && ::GetCapture() == window) {
        captured_ = 0;
        ::ReleaseCapture();
    }
    if (button == MouseButton::Left && ClickMadeByKit(design.kind)) {
        const bool clicked = pressed_ == id;
        pressed_ = 0;
        OnMouse(id, MouseEvent::Up, button, screen);
        // Released where it was pressed: a click. The handler may have closed the window.
        const POINT client{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (!clicked || !::IsWindow(window)) return true;
        const Part* part = parts_.Find(id);
        const RECT area = part ? part->PointerArea() : RECT{};
        if (::PtInRect(&area, client)) Click(id);
        return true;
    }
    OnMouse(id, MouseEvent::Up, button, screen);
    return ownHandling;
}


}  // namespace tolvaro::ui
