/*
 * Builds the child windows of a window design and then serves their colours and backgrounds. Build
 * makes each control inside its container and records it with its design and brush; the later
 * lookups and colour answers all search that record. Picture boxes reach the same BuiltControls
 * object through a pointer kept in their user data, so their messages end in AnswerColour and
 * EraseBackground. The object must therefore stay at its address for as long as the boxes exist.
 */
#include "main_window/control_builder_win32.h"

#include <string>

#include "platform/win32/product_identity_win32.h"
#include "platform/win32/window_class.h"

namespace tolvaro::main_window {
namespace {

constexpr wchar_t kPictureBoxClass[] = L"TolvaroPictureBox";

// A picture box holds controls: it paints its own background, answers their
// colour requests and hands their notifications on to the window.
LRESULT CALLBACK PictureBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Build passes its object as the creation parameter. The message still goes on to
    // DefWindowProcW below, because a zero answer here would cancel the creation.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    const auto* controls = reinterpret_cast<const BuiltControls*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (message) {
        case WM_ERASEBKGND:
            if (controls && controls->EraseBackground(hwnd, reinterpret_cast<HDC>(wParam))) return 1;
            break;
        // Windows asks the direct parent for these colours, so for a label inside the box the
        // question comes here and not to the main window.
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            LRESULT brush = 0;
            if (controls && controls->AnswerColour(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam), brush))
                return brush;
            break;
        }
        // Buttons notify their direct parent too; without this relay a click inside the box would
        // never reach the window.
        case WM_COMMAND:
        case WM_NOTIFY:
            return ::SendMessageW(::GetParent(hwnd), message, wParam, lParam);
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

void RegisterPictureBox() {
    static const bool registered = (win32::RegisterWindowClass(kPictureBoxClass, PictureBoxProc), true);
    (void)registered;
}

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);

}  // namespace

int WindowDpi(HWND window) {
    // Windows 10 and later know a window's own DPI; before that, the screen's counts.
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi > 0) return static_cast<int>(dpi);
    }
    // Reached when the function is absent or answers 0, as it does for an invalid window. A null
    // window gives the screen's DC.
    HDC dc = ::GetDC(window);
    const int dpi = dc ? ::GetDeviceCaps(dc, LOGPIXELSY) : 0;
    if (dc) ::ReleaseDC(window, dc);
    return dpi > 0 ? dpi : 96;
}

// A plain colour already has COLORREF's byte order. 0x8000000F carries the flag and index 15, so
// it becomes the current button face colour.
COLORREF ToColorRef(Colour colour) {
    return IsSystemColour(colour) ? ::GetSysColor(SystemColourIndex(colour)) : static_cast<COLORREF>(colour);
}

// The cache is keyed by design alone, not by DPI: it holds good only because Build empties it
// before working at another DPI.
HFONT BuiltControls::FontFor(const FontDesign& font, int dpi) {
    for (const auto& [design, object] : fonts_)
        if (design == font) return static_cast<HFONT>(object.get());
    LOGFONTW log{};
    log.lfHeight = FontHeightPixels(font.points, dpi);
    log.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    log.lfCharSet = DEFAULT_CHARSET;
    log.lfQuality = DEFAULT_QUALITY;
    // At most 31 characters are copied into the zeroed structure, so the name stays
    // null-terminated.
    font.face.copy(log.lfFaceName, LF_FACESIZE - 1);
    fonts_.emplace_back(font, win32::UniqueGdiObject{::CreateFontIndirectW(&log)});
    return static_cast<HFONT>(fonts_.back().second.get());
}

HBRUSH BuiltControls::BrushFor(Colour colour) {
    // System brushes belong to Windows and must not be deleted, so they stay out of the owning
    // list.
    if (IsSystemColour(colour)) return ::GetSysColorBrush(SystemColourIndex(colour));
    for (const auto& [value, object] : brushes_)
        if (value == colour) return static_cast<HBRUSH>(object.get());
    brushes_.emplace_back(colour, win32::UniqueGdiObject{::CreateSolidBrush(ToColorRef(colour))});
    return static_cast<HBRUSH>(brushes_.back().second.get());
}

void BuiltControls::Build(HWND window, const WindowDesign& design, int dpi, const CustomFactory& custom) {
    RegisterPictureBox();
    controls_.clear();  // a window opened again after it was closed
    fonts_.clear();
    brushes_.clear();
    window_ = window;
    // Must follow the clearing of brushes_, which deletes the brushes made before.
    windowBack_ = BrushFor(design.backColour);
    controls_.reserve(design.controls.size());
    // Created in tab order: the keyboard moves through siblings in the order they were made.
    for (const ControlDesign* control : InTabOrder(design)) {
        // Containers are looked up among the controls already built, so one must come before its
        // contents in tab order; otherwise, or if its creation failed, the contents are left out.
        HWND container = control->container == kNoContainer ? window : Control(control->container);
        if (!container) continue;
        const PixelRect place = ToPixels(control->place, dpi);
        const std::wstring caption(control->caption);
        // For a child window the menu argument carries the control id, which comes back in
        // WM_COMMAND.
        const HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(control->id));
        HWND hwnd = nullptr;
        switch (control->kind) {
            case ControlKind::PictureBox:
                // WS_EX_CONTROLPARENT lets Tab move into the box's children, and WS_CLIPCHILDREN
                // keeps its background fill from painting over them.
                hwnd = ::CreateWindowExW(WS_EX_CONTROLPARENT, kPictureBoxClass, caption.c_str(),
                                         WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, place.left, place.top,
                                         place.Width(), place.Height(), container, id, win32::ModuleInstance(),
                                         this);
                break;
            case ControlKind::Label:
                hwnd = ::CreateWindowExW(0, L"STATIC", caption.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, place.left,
                                         place.top, place.Width(), place.Height(), container, id,
                                         win32::ModuleInstance(), nullptr);
                break;
            case ControlKind::CommandButton:
                hwnd = ::CreateWindowExW(0, L"BUTTON", caption.c_str(),
                                         WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, place.left, place.top,
                                         place.Width(), place.Height(), container, id, win32::ModuleInstance(),
                                         nullptr);
                break;
            case ControlKind::HeaderBanner:
            case ControlKind::StatusLine:
                if (custom) hwnd = custom(*control, container, place);
                break;
        }
        if (!hwnd) continue;
        ::SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(EffectiveFont(design, *control), dpi)),
                       FALSE);
        // Keeps a pointer to the control's design, so that data must outlive this object.
        controls_.push_back({control, hwnd, control->backColour ? BrushFor(*control->backColour) : nullptr});
    }
}

HWND BuiltControls::Control(int id) const {
    for (const auto& built : controls_)
        if (built.design->id == id) return built.hwnd;
    return nullptr;
}

int BuiltControls::IdOf(HWND control) const {
    const Built* built = Find(control);
    return built ? built->design->id : 0;
}

const BuiltControls::Built* BuiltControls::Find(HWND hwnd) const {
    for (const auto& built : controls_)
        if (built.hwnd == hwnd) return &built;
    return nullptr;
}

// A brush is recorded only where the design has a background colour, so backColour can be read
// once back is not null. The text background and the brush are both set: one fills behind the
// letters, the other the rest of the control.
bool BuiltControls::AnswerColour(HWND control, HDC dc, LRESULT& brush) const {
    const Built* built = Find(control);
    if (!built || !built->back) return false;
    if (built->design->foreColour) ::SetTextColor(dc, ToColorRef(*built->design->foreColour));
    ::SetBkColor(dc, ToColorRef(*built->design->backColour));
    brush = reinterpret_cast<LRESULT>(built->back);
    return true;
}

bool BuiltControls::EraseBackground(HWND area, HDC dc) const {
    // The window itself is not in controls_, so its brush is kept separately. With no brush the
    // answer is false and the caller falls back to the default erasing.
    HBRUSH back = area == window_ ? windowBack_ : nullptr;
    if (const Built* built = Find(area)) back = built->back;
    if (!back) return false;
    RECT client;
    ::GetClientRect(area, &client);
    ::FillRect(dc, &client, back);
    return true;
}

}  // namespace tolvaro::main_window
