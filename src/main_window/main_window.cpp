#include "main_window/main_window.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "controls/property_bag.h"
#include "controls/status_line_control.h"
#include "controls/window_icons.h"
#include "engine/programmes.h"
#include "main_window/control_builder_win32.h"
#include "main_window/net_tweak_design.h"
#include "main_window/result_text.h"
#include "platform/win32/app_lifetime.h"
#include "platform/win32/product_identity_win32.h"
#include "platform/win32/system_library.h"
#include "platform/win32/system_win32.h"
#include "platform/win32/window_class.h"

namespace tolvaro::main_window {
namespace {

constexpr wchar_t kClassName[] = L"TolvaroMainWindow";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;
constexpr UINT_PTR kButtonSubclass = 1;

const int kButtons[] = {kIdResetCmd, kIdService, kIdLogOff, kIdTweak};

class NetTweak final : public ILogOffOffer {
public:
    void Show() {
        if (hwnd_) {
            if (::IsIconic(hwnd_)) ::ShowWindow(hwnd_, SW_RESTORE);
            ::SetForegroundWindow(hwnd_);
            return;
        }
        Register();
        const WindowDesign& design = NetTweakDesign();
        const std::wstring designCaption(design.designCaption);
        // Made at the size and place that loading gives it, so that loading
        // has nothing to move: each move of a top-level window costs a round
        // trip to the window system.
        const RECT outer = OuterRect(design, WindowDpi(nullptr));
        const int width = outer.right - outer.left, height = outer.bottom - outer.top;
        const POINT place = CentredPlace(width, height);
        ::CreateWindowExW(kExStyle, kClassName, designCaption.c_str(), kStyle, place.x, place.y, width, height,
                          nullptr, nullptr, win32::ModuleInstance(), this);
        if (!hwnd_) return;
        ::ShowWindow(hwnd_, SW_SHOWNORMAL);
        ::UpdateWindow(hwnd_);
    }

    // Asked by "Logoff Windows ONLY" and at the end of the full programme.
    void OfferLogOff() override {
        if (Ask(kLogOffQuestion)) {
            // The result does not matter: a refused log-off shows nothing.
            ::ExitWindowsEx(EWX_LOGOFF, 0);
        } else {
            Tell(kLogOffFailed, MB_ICONINFORMATION);
        }
    }

private:
    static void Register() {
        static const bool registered = (win32::RegisterWindowClass(kClassName, WindowProc), true);
        (void)registered;
    }

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            auto* self = static_cast<NetTweak*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            self->hwnd_ = hwnd;
            ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
        auto* self = reinterpret_cast<NetTweak*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        return self ? self->HandleMessage(message, wParam, lParam) : ::DefWindowProcW(hwnd, message, wParam, lParam);
    }

    static LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR owner) {
        if (message == WM_MOUSEMOVE) reinterpret_cast<NetTweak*>(owner)->OnMouseMove(button);
        return ::DefSubclassProc(button, message, wParam, lParam);
    }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case WM_CREATE:
                OnCreate();
                return 0;
            case WM_ERASEBKGND:
                if (controls_.EraseBackground(hwnd_, reinterpret_cast<HDC>(wParam))) return 1;
                break;
            case WM_COMMAND:
                if (HIWORD(wParam) == BN_CLICKED && lParam) OnCommand(LOWORD(wParam));
                return 0;
            case WM_ACTIVATE:
                OnActivate(LOWORD(wParam));
                return 0;
            case WM_SETFOCUS:
                RestoreFocus();
                return 0;
            case WM_DESTROY:
                OnDestroy();
                return 0;
            case WM_NCDESTROY:
                hwnd_ = nullptr;
                break;
        }
        return ::DefWindowProcW(hwnd_, message, wParam, lParam);
    }

    void OnCreate() {
        win32::WindowOpened();
        const WindowDesign& design = NetTweakDesign();
        const int dpi = WindowDpi(hwnd_);
        SizeClientArea(design, dpi);
        controls_.Build(hwnd_, design, dpi, [this](const ControlDesign& control, HWND container, const PixelRect& p) {
            return CreateCustomControl(control, container, p);
        });
        for (int id : kButtons)
            ::SetWindowSubclass(controls_.Control(id), ButtonProc, kButtonSubclass, reinterpret_cast<DWORD_PTR>(this));
        focus_ = FirstTabStop();
        OnLoad();
    }

    // Load, in this order: centre, icons, caption.
    void OnLoad() {
        CentreOnScreen();
        controls::SetWindowIcons(hwnd_, L"SETICO", true);
        const std::wstring caption = win32::CurrentProduct().productName + std::wstring(kCaptionSuffix);
        ::SetWindowTextW(hwnd_, caption.c_str());
    }

    HWND CreateCustomControl(const ControlDesign& control, HWND container, const PixelRect& place) {
        if (control.kind != ControlKind::StatusLine) return nullptr;  // the banner's strip stays white for now
        HWND line = status_.Create(container, control.id, RECT{place.left, place.top, place.right, place.bottom});
        // The design saves its text and no colour: the control's own default, the button face.
        status_.ReadProperties(controls::PropertyBag{{L"subcaption", std::wstring(control.caption)}});
        return line;
    }

    // The outer rectangle, at the origin, around the design's client area.
    static RECT OuterRect(const WindowDesign& design, int dpi) {
        RECT outer{0, 0, TwipsToPixels(design.clientWidth, dpi), TwipsToPixels(design.clientHeight, dpi)};
        ::AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
        return outer;
    }

    // The window's own DPI may differ from the screen's it was made for.
    void SizeClientArea(const WindowDesign& design, int dpi) {
        RECT client;
        if (::GetClientRect(hwnd_, &client) && client.right == TwipsToPixels(design.clientWidth, dpi) &&
            client.bottom == TwipsToPixels(design.clientHeight, dpi))
            return;
        const RECT outer = OuterRect(design, dpi);
        ::SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // Where a window of that outer size stands centred on the screen.
    static POINT CentredPlace(int width, int height) {
        return {CentredStart(::GetSystemMetrics(SM_CXSCREEN), width),
                CentredStart(::GetSystemMetrics(SM_CYSCREEN), height)};
    }

    void CentreOnScreen() {
        RECT outer;
        if (!::GetWindowRect(hwnd_, &outer)) return;
        const POINT place = CentredPlace(outer.right - outer.left, outer.bottom - outer.top);
        if (place.x == outer.left && place.y == outer.top) return;  // made there
        ::SetWindowPos(hwnd_, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void OnMouseMove(HWND button) {
        const std::wstring_view help = HelpText(controls_.IdOf(button));
        if (!help.empty()) status_.SetSubCaption(help);
    }

    void OnCommand(int id) {
        if (id == kIdLogOff) {
            OfferLogOff();
            return;
        }
        const ResetCommand* command = FindResetCommand(id);
        if (!command) return;
        if (!Ask(command->question)) {
            Tell(kAborted, MB_ICONEXCLAMATION);
            return;
        }
        const engine::RunReport report = RunProgramme(id);
        const bool elevated = win32::deferred::IsUserAnAdmin() != FALSE;
        Tell(ResultMessage(command->doneMessage, report, elevated), MB_ICONEXCLAMATION);
        if (command->doneStatus) status_.SetSubCaption(*command->doneStatus);
    }

    engine::RunReport RunProgramme(int id) {
        win32::ProcessRunner processes;
        win32::ServiceManager services;
        win32::PauseHost pause;
        win32::ShellLauncher shell{hwnd_};
        engine::EngineContext ctx{processes, services, pause, shell, status_, win32::CurrentProduct().programFolder,
                                  win32::SystemFolder(), win32::ToolFolder()};
        switch (id) {
            case kIdResetCmd: return engine::RunResetCommands(ctx);
            case kIdService: return engine::RestartNetworkServices(ctx);
            case kIdTweak: return engine::RunFullReset(ctx, *this);
        }
        return {};
    }

    // A question: information icon, Yes and No; only Yes counts.
    bool Ask(std::wstring_view question) {
        return Box(question, MB_ICONINFORMATION | MB_YESNO) == IDYES;
    }
    void Tell(std::wstring_view message, UINT icon) { Box(message, icon | MB_OK); }
    int Box(std::wstring_view text, UINT type) {
        const std::wstring body(text), title(kMessageTitle);
        return ::MessageBoxW(hwnd_, body.c_str(), title.c_str(), type);
    }

    // The window is no dialog: it keeps its own focused control across activation.
    void OnActivate(WORD state) {
        if (state == WA_INACTIVE) {
            HWND focused = ::GetFocus();
            if (focused && ::IsChild(hwnd_, focused)) focus_ = focused;
        } else {
            RestoreFocus();
        }
    }
    void RestoreFocus() {
        if (focus_ && ::IsWindow(focus_)) ::SetFocus(focus_);
    }
    HWND FirstTabStop() const {
        for (const ControlDesign* control : InTabOrder(NetTweakDesign())) {
            HWND hwnd = controls_.Control(control->id);
            if (hwnd && (::GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_TABSTOP)) return hwnd;
        }
        return nullptr;
    }

    void OnDestroy() {
        for (int id : kButtons) ::RemoveWindowSubclass(controls_.Control(id), ButtonProc, kButtonSubclass);
        focus_ = nullptr;
        win32::WindowClosed();
    }

    HWND hwnd_ = nullptr;
    HWND focus_ = nullptr;
    BuiltControls controls_;
    controls::StatusLineControl status_;
};

NetTweak& Instance() {
    static NetTweak window;
    return window;
}

}  // namespace

void ShowNetTweak() { Instance().Show(); }

}  // namespace tolvaro::main_window
