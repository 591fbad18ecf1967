#include "ui/designed_window.h"

#include <commctrl.h>

#include <cmath>

#include "controls/window_icons.h"
#include "ui/message_box_win32.h"
#include "ui/window_registry.h"

namespace tolvaro::ui {
namespace {

constexpr wchar_t kPictureClass[] = L"TolvaroPicture";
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

MouseButton ButtonOf(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK: return MouseButton::Left;
        case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK: return MouseButton::Right;
        case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK: return MouseButton::Middle;
    }
    return MouseButton::None;
}

bool DerivesClick(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::PictureBox || kind == ControlKind::Image;
}

// The status line and the banner: made by the window, they handle their own messages and layout.
bool MadeByTheWindow(ControlKind kind) {
    return kind == ControlKind::StatusLine || kind == ControlKind::HeaderBanner;
}

}  // namespace

COLORREF ToColorRef(Colour colour) {
    return IsSystemColour(colour) ? ::GetSysColor(SystemColourIndex(colour)) : static_cast<COLORREF>(colour);
}

DesignedWindow::DesignedWindow(const WindowDesign& design) : design_(design) {}

DesignedWindow::~DesignedWindow() {
    if (hwnd_) ::DestroyWindow(hwnd_);
}

void DesignedWindow::Show() {
    if (hwnd_) {
        if (::IsIconic(hwnd_)) ::ShowWindow(hwnd_, SW_RESTORE);
        ::SetForegroundWindow(hwnd_);
        return;
    }
    // Tooltips and the themed controls, also for a window opened alone.
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&classes);
    const std::wstring className(design_.className), caption(design_.designCaption);
    // Made at the size and place that loading gives it, so that loading has
    // nothing to move: each move of a top-level window costs a round trip to
    // the window system.
    const RECT outer = OuterRect(design_, WindowDpi(nullptr));
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    const POINT place = CentredPlace(width, height);
    CreateAs(className.c_str(), 0, kExStyle, WindowStyle(design_), caption.c_str(), place.x, place.y, width, height,
             nullptr, nullptr);
    if (!hwnd_) return;
    ::ShowWindow(hwnd_, SW_SHOWNORMAL);
    ::UpdateWindow(hwnd_);
}

HWND DesignedWindow::CreateAsChild(HWND parent, int id, const PixelRect& place) {
    if (hwnd_) return hwnd_;
    child_ = true;
    const std::wstring className(design_.className);
    return CreateAs(className.c_str(), 0, 0, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, L"",
                    place.left, place.top, place.Width(), place.Height(), parent,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
}

void DesignedWindow::Close() {
    if (hwnd_) ::DestroyWindow(hwnd_);
}

LRESULT DesignedWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (OnMessage(message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_CREATE:
            OnCreate();
            return 0;
        case WM_ERASEBKGND:
            if (EraseBackground(hwnd_, reinterpret_cast<HDC>(wParam))) return 1;
            break;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
            if (AnswerColour(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam), result)) return result;
            break;
        case WM_COMMAND:
            // Only clicks of controls: Enter and Esc arrive here as IDOK and IDCANCEL with no control.
            if (HIWORD(wParam) == BN_CLICKED && lParam) {
                const Built* built = Find(reinterpret_cast<HWND>(lParam));
                if (built && !built->design->mouseOnly) OnClick(built->design->id);
            }
            return 0;
        case DM_GETDEFID:
            if (const ControlDesign* button = DefaultButton(design_))
                return MAKELRESULT(button->id, DC_HASDEFID);
            return 0;
        case WM_ACTIVATE:
            OnActivate(LOWORD(wParam));
            return 0;
        case WM_SETFOCUS:
            RestoreFocus();
            return 0;
        case kDpiChangedMessage:
            // Moved to a monitor of another scale: the suggested place, then everything at the new DPI.
            // Any process can send this message, with any pointer: only a change Windows has made
            // (the window's DPI now is the message's, and not the one it was laid out for) is taken.
            if (!child_ && HIWORD(wParam) == WindowDpi(hwnd_) && HIWORD(wParam) != dpi_)
                OnDpiChange(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
            return 0;
        case kDpiChangedAfterParentMessage:
            // Windows tells a child after its window (no DPI with it); the kit tells it first, with the DPI.
            if (child_) OnDpiChange(wParam ? static_cast<int>(wParam) : WindowDpi(hwnd_), nullptr);
            return 0;
        case WM_DESTROY:
            OnDestroy();
            return 0;
        case WM_NCDESTROY:
            // The controls are gone by now: their fonts and brushes can go too.
            controls_.clear();
            fonts_.clear();
            brushes_.clear();
            break;
    }
    return ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

void DesignedWindow::OnCreate() {
    dpi_ = WindowDpi(hwnd_);
    if (child_) {
        BuildControls();  // its host places and sizes it
        OnLoad();
        return;
    }
    WindowOpened(*this);
    // The window's own DPI may differ from the screen's it was made for.
    FitClientArea();
    BuildControls();
    const ControlDesign* first = FirstFocus(design_);
    focus_ = first ? Control(first->id) : nullptr;
    OnLoad();
}

// The client area of the design at the window's DPI, the frame as it is: how
// wide a frame is at a DPI is for Windows to know.
void DesignedWindow::FitClientArea() {
    RECT client{}, outer{};
    if (!::GetClientRect(hwnd_, &client) || !::GetWindowRect(hwnd_, &outer)) return;
    const int width = TwipsToPixels(design_.clientWidth, dpi_), height = TwipsToPixels(design_.clientHeight, dpi_);
    if (client.right == width && client.bottom == height) return;
    ::SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left - client.right + width,
                   outer.bottom - outer.top - client.bottom + height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DesignedWindow::OnDpiChange(int dpi, const RECT* suggested) {
    if (dpi <= 0) return;
    const bool changed = dpi != dpi_;
    dpi_ = dpi;
    if (suggested) {
        ::SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                       suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        FitClientArea();
    }
    if (!changed) return;
    // The controls take their new fonts before the old ones go.
    const auto oldFonts = std::move(fonts_);
    fonts_.clear();
    for (Built& built : controls_) {
        const ControlDesign& control = *built.design;
        ::SendMessageW(built.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(EffectiveFont(design_, control))),
                       FALSE);
        // Those the window makes itself lay themselves out: told before they are moved.
        if (MadeByTheWindow(control.kind))
            ::SendMessageW(built.hwnd, kDpiChangedAfterParentMessage, static_cast<WPARAM>(dpi), 0);
        const PixelRect place = ToPixels(built.place, dpi_);
        ::SetWindowPos(built.hwnd, nullptr, place.left, place.top, place.Width(), place.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
        if (control.autoSize) SizeToText(built);
    }
    if (iconGroup_ && !child_) controls::SetWindowIcons(hwnd_, iconGroup_, true);
    OnDpiChanged();
    ::RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void DesignedWindow::SetIcons(const wchar_t* group) {
    iconGroup_ = group;
    controls::SetWindowIcons(hwnd_, group, true);
}

void DesignedWindow::OnDestroy() {
    focus_ = nullptr;
    tooltip_ = nullptr;
    pressed_ = nullptr;
    if (!child_) WindowClosed(*this);
}

void DesignedWindow::BuildControls() {
    // A window opened again after it was closed starts empty: WM_NCDESTROY cleared it.
    windowBack_ = BrushFor(design_.backColour);
    controls_.reserve(design_.controls.size());
    // Created in tab order, so that also the system's own idea of the order
    // (screen readers, the z-order) follows the design.
    for (const ControlDesign* control : InTabOrder(design_)) {
        HWND container = control->container == kNoContainer ? hwnd_ : Control(control->container);
        if (!container) continue;
        const PixelRect place = ToPixels(control->place, dpi_);
        HWND hwnd = CreateControl(*control, container, place);
        if (!hwnd) continue;
        ::SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(EffectiveFont(design_, *control))), FALSE);
        if (!MadeByTheWindow(control->kind))
            ::SetWindowSubclass(hwnd, ControlProc, static_cast<UINT_PTR>(control->id), reinterpret_cast<DWORD_PTR>(this));
        if (control->autoSize) SizeToText(controls_.back());
    }
    AddTooltips();
}

HWND DesignedWindow::CreateControl(const ControlDesign& control, HWND container, const PixelRect& place) {
    const std::wstring caption(control.caption);
    const HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id));
    const HBRUSH back = control.backColour ? BrushFor(*control.backColour) : nullptr;
    // Siblings clip each other: where they overlap, the one made first is on top.
    const DWORD shown = (control.visible ? WS_VISIBLE : 0) | WS_CLIPSIBLINGS;
    const auto make = [&](const wchar_t* cls, DWORD exStyle, DWORD style) {
        return ::CreateWindowExW(exStyle, cls, caption.c_str(), WS_CHILD | shown | style, place.left, place.top,
                                 place.Width(), place.Height(), container, id, win32::ModuleInstance(), nullptr);
    };
    HWND hwnd = nullptr;
    std::unique_ptr<PictureControl> picture;
    switch (control.kind) {
        case ControlKind::Label: {
            const DWORD align = control.align == Align::Centre ? SS_CENTER
                                : control.align == Align::Right ? SS_RIGHT
                                : control.autoSize && !control.wordWrap ? SS_LEFTNOWORDWRAP
                                                                        : SS_LEFT;
            hwnd = make(L"STATIC", 0, align | SS_NOTIFY);
            break;
        }
        case ControlKind::CommandButton:
            hwnd = make(L"BUTTON", 0, WS_TABSTOP | (control.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON));
            break;
        case ControlKind::TextBox: {
            DWORD style = WS_TABSTOP | ES_LEFT;
            style |= control.multiLine ? ES_MULTILINE | ES_AUTOVSCROLL : ES_AUTOHSCROLL;
            if (control.readOnly) style |= ES_READONLY;
            if (control.verticalScroll) style |= WS_VSCROLL;
            hwnd = make(L"EDIT", WS_EX_CLIENTEDGE, style);
            break;
        }
        case ControlKind::PictureBox:
        case ControlKind::Image:
        case ControlKind::Shape:
            picture = std::make_unique<PictureControl>(*this, control);
            hwnd = picture->Create(container, place);
            break;
        case ControlKind::HeaderBanner:
        case ControlKind::StatusLine:
            hwnd = CreateCustomControl(control, container, place);
            break;
    }
    if (hwnd) controls_.push_back({&control, hwnd, back, ToExact(control.place), std::move(picture)});
    return hwnd;
}

bool DesignedWindow::EnsureTooltipWindow() {
    if (!tooltip_)
        tooltip_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                                     win32::ModuleInstance(), nullptr);
    return tooltip_ != nullptr;
}

void DesignedWindow::AddTooltips() {
    for (const Built& built : controls_)
        if (!built.design->tooltip.empty()) SetTooltip(built.design->id, built.design->tooltip);
}

void DesignedWindow::SetTooltip(int id, std::wstring_view text) {
    const HWND control = Control(id);
    if (!control || !EnsureTooltipWindow()) return;
    std::wstring tip(text);
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = tip.data();
    // Added on first use, its text changed after that.
    TOOLINFOW known{};
    known.cbSize = TTTOOLINFOW_V2_SIZE;
    known.hwnd = hwnd_;
    known.uId = tool.uId;
    const bool added = ::SendMessageW(tooltip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&known)) != FALSE;
    ::SendMessageW(tooltip_, added ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void DesignedWindow::SizeToText(Built& built) {
    HDC dc = ::GetDC(built.hwnd);
    if (!dc) return;
    const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(built.hwnd, WM_GETFONT, 0, 0)));
    const std::wstring text = WindowText(built.hwnd);
    RECT place;
    ::GetClientRect(built.hwnd, &place);
    RECT needed{0, 0, built.design->wordWrap ? place.right : 0, 0};
    const UINT format = DT_CALCRECT | (built.design->wordWrap ? DT_WORDBREAK : DT_SINGLELINE);
    ::DrawTextW(dc, text.empty() ? L" " : text.c_str(), -1, &needed, format);
    ::SelectObject(dc, old);
    ::ReleaseDC(built.hwnd, dc);
    const int width = text.empty() ? 0 : needed.right;
    ::SetWindowPos(built.hwnd, nullptr, 0, 0, width, needed.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    built.place.width = PixelsToTwips(width, dpi_);
    built.place.height = PixelsToTwips(needed.bottom, dpi_);
}

HWND DesignedWindow::Control(int id) const {
    const Built* built = FindId(id);
    return built ? built->hwnd : nullptr;
}

void DesignedWindow::SetControlText(int id, std::wstring_view text) {
    Built* built = FindId(id);
    if (!built) return;
    const std::wstring value(text);
    ::SetWindowTextW(built->hwnd, value.c_str());
    if (built->design->autoSize) SizeToText(*built);
    // A transparent label leaves its old text on the container otherwise.
    if (built->design->transparent) {
        RECT place;
        ::GetWindowRect(built->hwnd, &place);
        ::MapWindowPoints(nullptr, ::GetParent(built->hwnd), reinterpret_cast<POINT*>(&place), 2);
        ::InvalidateRect(::GetParent(built->hwnd), &place, TRUE);
    }
}

std::wstring DesignedWindow::ControlText(int id) const {
    const HWND control = Control(id);
    return control ? WindowText(control) : std::wstring();
}

void DesignedWindow::InsertAtCaret(int id, std::wstring_view text) {
    const HWND control = Control(id);
    if (!control) return;
    const std::wstring value(text);
    ::SendMessageW(control, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(value.c_str()));
}

void DesignedWindow::SetCaption(std::wstring_view caption) {
    const std::wstring value(caption);
    ::SetWindowTextW(hwnd_, value.c_str());
}

void DesignedWindow::ShowControl(int id, bool shown) {
    if (const HWND control = Control(id)) ::ShowWindow(control, shown ? SW_SHOW : SW_HIDE);
}

TwipRect DesignedWindow::ControlPlace(int id) const {
    const HWND control = Control(id);
    if (!control) return {};
    RECT place;
    ::GetWindowRect(control, &place);
    ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    const auto twips = [this](int pixels) { return static_cast<int>(std::lround(PixelsToTwips(pixels, dpi_))); };
    return {twips(place.left), twips(place.top), twips(place.right - place.left), twips(place.bottom - place.top)};
}

void DesignedWindow::MoveControl(int id, double leftTwips, double topTwips) {
    Built* built = FindId(id);
    if (!built) return;
    built->place.left = leftTwips;
    built->place.top = topTwips;
    ::SetWindowPos(built->hwnd, nullptr, TwipsToPixels(leftTwips, dpi_), TwipsToPixels(topTwips, dpi_), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

double DesignedWindow::OuterWidthTwips() const {
    RECT outer{};
    ::GetWindowRect(hwnd_, &outer);
    return PixelsToTwips(outer.right - outer.left, dpi_);
}

void DesignedWindow::SetPicture(int id, std::wstring_view resource) {
    if (const Built* built = FindId(id); built && built->picture) built->picture->Load(resource);
}

void DesignedWindow::CentreOnScreen() {
    RECT outer;
    if (!::GetWindowRect(hwnd_, &outer)) return;
    const POINT place = CentredPlace(outer.right - outer.left, outer.bottom - outer.top);
    if (place.x == outer.left && place.y == outer.top) return;  // made there
    ::SetWindowPos(hwnd_, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DesignedWindow::PopUpMenu(int menuId, POINT screen) {
    const MenuDesign* design = FindMenu(design_, menuId);
    if (!design || !hwnd_) return;
    win32::UniqueMenu menu{::CreatePopupMenu()};
    if (!menu) return;
    for (const MenuItemDesign& item : design->items) {
        const std::wstring caption(item.caption);
        ::AppendMenuW(menu.get(), MF_STRING, static_cast<UINT_PTR>(item.id), caption.c_str());
    }
    // The menu closes when the user clicks elsewhere only if its owner is in front.
    ::SetForegroundWindow(hwnd_);
    const int chosen = static_cast<int>(::TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN |
                                                                         TPM_TOPALIGN,
                                                         screen.x, screen.y, 0, hwnd_, nullptr));
    ::PostMessageW(hwnd_, WM_NULL, 0, 0);
    if (chosen) OnClick(chosen);
}

bool DesignedWindow::Ask(std::wstring_view question) { return ShowMessageBox(hwnd_, BoxKind::Question, question) == IDYES; }

void DesignedWindow::Tell(BoxKind kind, std::wstring_view message) { ShowMessageBox(hwnd_, kind, message); }

// ---- Keyboard

bool DesignedWindow::TranslateKeys(const MSG& message) {
    const WPARAM key = message.wParam;
    if (message.message == WM_CHAR) return key == L'\r' || key == 0x1B || key == L'\t';  // used at the press
    if (message.message != WM_KEYDOWN && message.message != WM_KEYUP) return false;
    if (key != VK_RETURN && key != VK_ESCAPE && key != VK_TAB) return false;
    if (message.message == WM_KEYUP) return true;
    if (key == VK_TAB) {
        // As in a dialog: once the keyboard moves the focus, the focus shows.
        ::SendMessageW(hwnd_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        MoveFocus(::GetKeyState(VK_SHIFT) < 0);
    }
    if (key == VK_RETURN) PressEnter();
    return true;  // Esc: there is no cancel button
}

void DesignedWindow::PressEnter() {
    if (const Built* focused = Find(::GetFocus()); focused && focused->design->kind == ControlKind::CommandButton) {
        if (!focused->design->mouseOnly && ::IsWindowEnabled(focused->hwnd)) OnClick(focused->design->id);
        return;
    }
    const ControlDesign* button = DefaultButton(design_);
    if (!button) return;
    const HWND hwnd = Control(button->id);
    if (hwnd && ::IsWindowEnabled(hwnd) && ::IsWindowVisible(hwnd)) OnClick(button->id);
}

void DesignedWindow::MoveFocus(bool backwards) {
    const Built* focused = Find(::GetFocus());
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
        if (focused && ::IsChild(hwnd_, focused)) focus_ = focused;
    } else {
        RestoreFocus();
    }
}

void DesignedWindow::RestoreFocus() {
    if (focus_ && ::IsWindow(focus_)) ::SetFocus(focus_);
}

// ---- Mouse

LRESULT CALLBACK DesignedWindow::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                             DWORD_PTR self) {
    auto* window = reinterpret_cast<DesignedWindow*>(self);
    switch (message) {
        case WM_SETCURSOR:
            if (const Built* built = window->Find(control); built && built->design->pointer == Pointer::Help) {
                ::SetCursor(::LoadCursorW(nullptr, IDC_HELP));
                return TRUE;
            }
            break;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK: {
            if (window->MouseBeforeDefault(control, static_cast<int>(id), message, lParam)) return 0;
            // A handler may have closed the window, and the control with it.
            if (!::IsWindow(control)) return 0;
            const LRESULT result = ::DefSubclassProc(control, message, wParam, lParam);
            if (::IsWindow(control)) window->MouseAfterDefault(control, static_cast<int>(id), message, lParam);
            return result;
        }
        case WM_NCDESTROY:
            ::RemoveWindowSubclass(control, ControlProc, id);
            break;
    }
    return ::DefSubclassProc(control, message, wParam, lParam);
}

namespace {

bool IsDown(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
           message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
}

POINT ScreenPoint(HWND control, LPARAM lParam) {
    POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ::ClientToScreen(control, &point);
    return point;
}

}  // namespace

// Mouse down, mouse up, then the click, as the toolkit orders them. Controls
// that react to the mouse alone, and those whose click the kit makes (labels
// and pictures), are handled here in full: true leaves their own handling out.
// The others (buttons, text boxes) are pressed by their own handling first,
// and their down event follows it; their up event comes before it, so that
// a click that closes the window comes last.
bool DesignedWindow::MouseBeforeDefault(HWND control, int id, UINT message, LPARAM lParam) {
    const Built* built = Find(control);
    if (!built) return false;
    const ControlDesign& design = *built->design;
    const POINT screen = ScreenPoint(control, lParam);
    const MouseButton button = ButtonOf(message);
    const bool ownHandling = design.mouseOnly || DerivesClick(design.kind);
    if (message == WM_MOUSEMOVE) {
        OnMouse(id, MouseEvent::Move, MouseButton::None, screen);
        return false;
    }
    if (IsDown(message)) {
        if (!ownHandling) return false;
        if (TakesFocus(design)) ::SetFocus(control);
        if (button == MouseButton::Left && DerivesClick(design.kind)) {
            pressed_ = control;
            ::SetCapture(control);
        }
        OnMouse(id, MouseEvent::Down, button, screen);
        return true;
    }
    if (button == MouseButton::Left && DerivesClick(design.kind)) {
        const bool clicked = pressed_ == control;
        pressed_ = nullptr;
        if (::GetCapture() == control) ::ReleaseCapture();
        OnMouse(id, MouseEvent::Up, button, screen);
        POINT client{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        RECT area;
        if (clicked && ::IsWindow(control) && ::GetClientRect(control, &area) && ::PtInRect(&area, client))
            OnClick(id);
        return true;
    }
    OnMouse(id, MouseEvent::Up, button, screen);
    return ownHandling;
}

void DesignedWindow::MouseAfterDefault(HWND control, int id, UINT message, LPARAM lParam) {
    if (IsDown(message)) OnMouse(id, MouseEvent::Down, ButtonOf(message), ScreenPoint(control, lParam));
}

// ---- Painting

const DesignedWindow::Built* DesignedWindow::Find(HWND hwnd) const {
    if (!hwnd) return nullptr;
    for (const auto& built : controls_)
        if (built.hwnd == hwnd) return &built;
    return nullptr;
}

const DesignedWindow::Built* DesignedWindow::FindId(int id) const {
    for (const auto& built : controls_)
        if (built.design->id == id) return &built;
    return nullptr;
}

DesignedWindow::Built* DesignedWindow::FindId(int id) {
    return const_cast<Built*>(static_cast<const DesignedWindow*>(this)->FindId(id));
}

HBRUSH DesignedWindow::BackBrush(HWND area) const {
    if (area == hwnd_) return windowBack_;
    const Built* built = Find(area);
    if (!built) return nullptr;
    return built->back ? built->back : ContainerBrush(*built);
}

HBRUSH DesignedWindow::ContainerBrush(const Built& built) const {
    if (built.design->container == kNoContainer) return windowBack_;
    const Built* container = FindId(built.design->container);
    return container ? BackBrush(container->hwnd) : windowBack_;
}

bool DesignedWindow::AnswerColour(HWND control, HDC dc, LRESULT& brush) const {
    const Built* built = Find(control);
    if (!built) return false;
    const ControlDesign& design = *built->design;
    if (design.foreColour) ::SetTextColor(dc, ToColorRef(*design.foreColour));
    switch (design.kind) {
        case ControlKind::TextBox: {
            // Locked text boxes keep the window colour, as editable ones do.
            const Colour back = design.backColour.value_or(kWindowColour);
            ::SetBkColor(dc, ToColorRef(back));
            brush = reinterpret_cast<LRESULT>(built->back ? built->back : ::GetSysColorBrush(SystemColourIndex(back)));
            return true;
        }
        case ControlKind::Label:
            if (design.transparent || !built->back) {
                ::SetBkMode(dc, TRANSPARENT);
                brush = reinterpret_cast<LRESULT>(ContainerBrush(*built));
                return true;
            }
            break;
        default:
            if (!built->back) return false;
    }
    ::SetBkColor(dc, ToColorRef(*design.backColour));
    brush = reinterpret_cast<LRESULT>(built->back);
    return true;
}

bool DesignedWindow::EraseBackground(HWND area, HDC dc) const {
    const HBRUSH back = BackBrush(area);
    if (!back) return false;
    RECT client;
    ::GetClientRect(area, &client);
    ::FillRect(dc, &client, back);
    return true;
}

HFONT DesignedWindow::FontFor(const FontDesign& font) {
    for (const auto& [design, object] : fonts_)
        if (design == font) return static_cast<HFONT>(object.get());
    const LOGFONTW log = LogFontFor(font, dpi_);
    fonts_.emplace_back(font, win32::UniqueGdiObject{::CreateFontIndirectW(&log)});
    return static_cast<HFONT>(fonts_.back().second.get());
}

HBRUSH DesignedWindow::BrushFor(Colour colour) {
    if (IsSystemColour(colour)) return ::GetSysColorBrush(SystemColourIndex(colour));
    for (const auto& [value, object] : brushes_)
        if (value == colour) return static_cast<HBRUSH>(object.get());
    brushes_.emplace_back(colour, win32::UniqueGdiObject{::CreateSolidBrush(ToColorRef(colour))});
    return static_cast<HBRUSH>(brushes_.back().second.get());
}

// ---- Pictures

PictureControl::PictureControl(DesignedWindow& owner, const ControlDesign& design) : owner_(owner), design_(design) {}

HWND PictureControl::Create(HWND container, const PixelRect& place) {
    if (!design_.picture.empty()) Load(design_.picture);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (design_.visible ? WS_VISIBLE : 0);
    if (design_.kind == ControlKind::PictureBox) style |= WS_CLIPCHILDREN;
    if (design_.tabStop) style |= WS_TABSTOP;
    const DWORD exStyle = design_.kind == ControlKind::PictureBox ? WS_EX_CONTROLPARENT : 0;
    const std::wstring caption(design_.caption);
    return CreateAs(kPictureClass, 0, exStyle, style, caption.c_str(), place.left, place.top, place.Width(),
                    place.Height(), container, reinterpret_cast<HMENU>(static_cast<INT_PTR>(design_.id)));
}

void PictureControl::Load(std::wstring_view resource) {
    const std::wstring name(resource);
    bitmap_.reset(::LoadImageW(win32::ModuleInstance(), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    BITMAP info{};
    bitmapSize_ = bitmap_ && ::GetObjectW(bitmap_.get(), sizeof info, &info) ? SIZE{info.bmWidth, info.bmHeight}
                                                                               : SIZE{};
    if (hwnd_) ::InvalidateRect(hwnd_, nullptr, FALSE);
}

LRESULT PictureControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCHITTEST:
            if (design_.kind == ControlKind::Shape) return HTTRANSPARENT;  // a rule, not a target
            break;
        case WM_ERASEBKGND: return 1;  // painted in one go
        // The focus shows on a picture that takes it, as on a button.
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_UPDATEUISTATE:
            ::InvalidateRect(hwnd_, nullptr, FALSE);
            break;
        case WM_PAINT:
        case WM_PRINTCLIENT: return PaintMessage(message, wParam);
        // The themed controls inside a picture box ask it for the background behind them.
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT: {
            LRESULT brush = 0;
            if (owner_.AnswerColour(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam), brush)) return brush;
            break;
        }
        case WM_COMMAND:
        case WM_NOTIFY:
            return ::SendMessageW(owner_.hwnd(), message, wParam, lParam);
    }
    return ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

void PictureControl::Paint(HDC dc) {
    RECT client;
    ::GetClientRect(hwnd_, &client);
    if (HBRUSH back = owner_.BackBrush(hwnd_)) ::FillRect(dc, &client, back);
    const int border = design_.flatBorder || design_.borderColour ? 1 : 0;
    if (bitmap_) {
        // At its own size, scaled only with the DPI; a box smaller than the picture clips it.
        HDC memory = ::CreateCompatibleDC(dc);
        const HGDIOBJ old = ::SelectObject(memory, bitmap_.get());
        const int dpi = owner_.Dpi();
        const int width = ::MulDiv(bitmapSize_.cx, dpi, 96), height = ::MulDiv(bitmapSize_.cy, dpi, 96);
        if (width == bitmapSize_.cx && height == bitmapSize_.cy) {
            ::BitBlt(dc, border, border, width, height, memory, 0, 0, SRCCOPY);
        } else {
            ::SetStretchBltMode(dc, HALFTONE);
            ::SetBrushOrgEx(dc, 0, 0, nullptr);
            ::StretchBlt(dc, border, border, width, height, memory, 0, 0, bitmapSize_.cx, bitmapSize_.cy, SRCCOPY);
        }
        ::SelectObject(memory, old);
        ::DeleteDC(memory);
    }
    if (border) {
        const COLORREF colour = design_.borderColour ? ToColorRef(*design_.borderColour) : ::GetSysColor(COLOR_WINDOWFRAME);
        win32::UniqueGdiObject brush{::CreateSolidBrush(colour)};
        ::FrameRect(dc, &client, static_cast<HBRUSH>(brush.get()));
    }
    if (::GetFocus() == hwnd_ && !(::SendMessageW(hwnd_, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
        RECT focus = client;
        ::InflateRect(&focus, -(border + 1), -(border + 1));
        ::DrawFocusRect(dc, &focus);
    }
}

}  // namespace tolvaro::ui
