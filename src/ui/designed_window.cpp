#include "ui/designed_window.h"

#include <commctrl.h>

#include <cmath>

#include "platform/win32/debug_log.h"
#include "platform/win32/product_identity_win32.h"
#include "platform/win32/startup_marks.h"
#include "ui/dpi.h"
#include "ui/open_page.h"
#include "ui/window_registry.h"

// The window, its messages and its controls: how they are built from the
// table, found, and changed.
namespace tolvaro::ui {

namespace {

// Pops the menu up at a point of the screen for `owner` and waits for the
// user: the id of the item chosen, 0 for none.
int ChooseFromMenu(HWND owner, const MenuDesign& design, POINT screen) {
    win32::UniqueMenu menu{::CreatePopupMenu()};
    if (!menu) {
        TOLVARO_LOG_ERROR(L"CreatePopupMenu", ::GetLastError());
        return 0;
    }
    for (const MenuItemDesign& item : design.items) {
        const std::wstring caption(item.caption);
        TOLVARO_LOG_IF_FALSE(::AppendMenuW(menu.get(), MF_STRING, static_cast<UINT_PTR>(item.id), caption.c_str()));
    }
    // The menu closes when the user clicks elsewhere only if its owner is in front.
    ::SetForegroundWindow(owner);
    const UINT flags = TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN;
    const int chosen = static_cast<int>(::TrackPopupMenu(menu.get(), flags, screen.x, screen.y, 0, owner, nullptr));
    ::PostMessageW(owner, WM_NULL, 0, 0);
    return chosen;
}

}  // namespace

// Posted to itself by a window as it is made: what the first paint does not
// need (its tooltips, its large icon), once it is shown.
constexpr UINT kAfterShownMessage = WM_APP + 0x3A1;

DesignedWindow::DesignedWindow(const WindowDesign& design) : design_(design) {}

// Closed while all of it is still there, as by Close().
DesignedWindow::~DesignedWindow() { Destroy(); }

LRESULT DesignedWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    switch (message) {
        case WM_CLOSE:
            if (OnClose()) Close();
            return 0;
        case WM_SIZE: OnResized({LOWORD(lParam), HIWORD(lParam)}); break;
        case kAfterShownMessage: OnAfterShown(); return 0;
        case WM_ERASEBKGND:
            if (EraseBackground(hwnd(), reinterpret_cast<HDC>(wParam))) return 1;
            break;
        case WM_PAINT:
        case WM_PRINTCLIENT:
            if (parts_.DrawnIn(hwnd())) return PaintMessage(message, wParam);
            break;
        case WM_COMMAND: return OnCommand(wParam, lParam);
        case DM_GETDEFID: return OnGetDefId();
        case WM_ACTIVATE: OnActivate(LOWORD(wParam)); return 0;
        case WM_SETFOCUS: RestoreFocus(); return 0;
        case kDpiChangedMessage: OnDpiChanged(wParam, lParam); return 0;
        case WM_SETTINGCHANGE:
            if (wParam != SPI_SETHIGHCONTRAST) break;
            [[fallthrough]];
        case WM_SYSCOLORCHANGE: OnColoursChanged(message, wParam, lParam); break;
        case WM_DESTROY: OnDestroy(); return 0;
        case WM_NCDESTROY: OnNcDestroy(); break;
        default:
            if (message >= 0xC000 && message <= 0xFFFF && OnRegisteredMessage(message)) return 0;
            if (ContainerMessage(hwnd(), message, wParam, lParam, result)) return result;
    }
    return ::DefWindowProcW(hwnd(), message, wParam, lParam);
}

// The window itself and its picture boxes hold controls and drawn parts alike.
bool DesignedWindow::ContainerMessage(HWND container, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        // The themed controls inside ask their container for the background behind them.
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT: return AnswerColour(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam), result);
        case WM_GETOBJECT: return AnswerAccessible(container, wParam, lParam, result);
        // Those of the controls inside a picture box go to the window.
        case WM_COMMAND:
        case WM_NOTIFY:
            if (container == hwnd()) return false;
            result = ::SendMessageW(hwnd(), message, wParam, lParam);
            return true;
    }
    if (!IsPointerMessage(message)) return false;
    result = RoutePointer(container, message, wParam, lParam, ::DefWindowProcW);
    return true;
}

void DesignedWindow::Close() {
    if (!hwnd()) return;
    Destroy();
    OnClosed();
}

void DesignedWindow::Load() {
    dpi_ = WindowDpi(hwnd());
    if (child_) {
        BuildControls();  // its host places and sizes it
        OnLoad();
        TOLVARO_MARK(L"OnLoad (child)");
        return;
    }
    WindowOpened(*this);
    // The window's own DPI may differ from the screen's it was made for:
    // then it has another size, and is centred again (asking the screen's
    // size costs round trips to the window system, so only then).
    if (FitClientArea() || dpi_ != madeAtDpi_) CentreOnScreen();
    BuildControls();
    const ControlDesign* first = FirstFocus(design_);
    focus_ = first ? Control(first->id) : nullptr;
    TOLVARO_MARK(L"controls built");
    if (design_.icons) SetIcons(design_.icons);
    TOLVARO_MARK(L"icons");
    OnLoad();
    TOLVARO_MARK(L"OnLoad");
}

// What the first paint does not need: the tooltips, the large icon.
void DesignedWindow::OnAfterShown() {
    AddTooltips(0);
    SetIconsNow();
}

// Only clicks of controls: Enter and Esc arrive here as IDOK and IDCANCEL with no control.
LRESULT DesignedWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && lParam) {
        const Part* part = parts_.Find(reinterpret_cast<HWND>(lParam));
        if (part && !part->Design().mouseOnly) Click(part->Id());
    }
    return 0;
}

LRESULT DesignedWindow::OnGetDefId() const {
    const ControlDesign* button = DefaultButton(design_);
    return button ? MAKELRESULT(button->id, DC_HASDEFID) : 0;
}

// Moved to a monitor of another scale: the suggested place, then everything at the new DPI.
// Any process can send this message, with any pointer: only a change Windows has made
// (the window's DPI now is the message's, and not the one it was laid out for) is taken.
void DesignedWindow::OnDpiChanged(WPARAM wParam, LPARAM lParam) {
    if (!child_ && HIWORD(wParam) == WindowDpi(hwnd()) && HIWORD(wParam) != dpi_)
        ApplyDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
}

void DesignedWindow::OnDestroy() {
    focus_ = nullptr;
    tooltips_.Destroy();
    pressed_ = 0;
    captured_ = 0;
    if (!child_) WindowClosed(*this);
}

// The controls are gone by now: their fonts and brushes can go too.
// Screen readers holding on to the parts' objects hear no more of them.
void DesignedWindow::OnNcDestroy() {
    if (accessibility_) accessibility_->Disconnect();
    accessibility_.reset();
    parts_.Clear();
    gdi_.Clear();
}

void DesignedWindow::BuildControls() {
    // A window opened again after it was closed starts empty: WM_NCDESTROY
    // cleared it. A move before the window was made is forgotten.
    parts_.Clear();
    windowBack_ = BrushFor(design_.backColour, ColourRole::Back);
    BuildDrawnParts(kNoContainer, hwnd());
    BuildWindowParts(0);
    // The tooltip window is made after the first show, not before it: the
    // first paint does not need it, and the message comes before any input
    // that could show a tip.
    ::PostMessageW(hwnd(), kAfterShownMessage, 0, 0);
    FillTextPieces(0);
    TOLVARO_MARK(L"text pieces");
}

// In tab order, so that also the system's own idea of the order (screen
// readers, the z-order) follows the design. At load (`shown` 0) what a
// container made when shown holds waits with it; once it is shown, that
// container and what it holds, at the window's DPI as it is then. Drawn
// parts come with their container.
void DesignedWindow::BuildWindowParts(int shown) {
    for (const ControlDesign* control : InTabOrder(design_)) {
        if (control->windowless || parts_.Find(control->id)) continue;
        if (control->id != shown && (control->madeWhenShown || (shown && control->container == kNoContainer))) continue;
        HWND container = control->container == kNoContainer ? hwnd() : Control(control->container);
        if (container) BuildControl(*control, container);
    }
}

// Then their texts and tips; shown by the caller.
void DesignedWindow::BuildWhenShown(int id) {
    const std::size_t before = parts_.InOrder().size();
    BuildWindowParts(id);
    FillTextPieces(before);
    // Also when the window's own tooltips are still to come: a tip given twice is updated, not added again.
    AddTooltips(before);
}

void DesignedWindow::BuildControl(const ControlDesign& control, HWND container) {
    ExactTwipRect exact = parts_.PlaceToMake(control);
    PixelRect place = ToPixels(exact, dpi_);
    const std::wstring caption = CreationText(control);
    const HFONT font = FontFor(EffectiveFont(design_, control));
    // A label that sizes itself is made at the size of its text: no move after.
    if (control.autoSize) {
        const SIZE measured = LabelTextSize(font, caption, control.wordWrap, place.Width());
        place.right = place.left + measured.cx;
        place.bottom = place.top + measured.cy;
        exact.width = PixelsToTwips(measured.cx, dpi_);
        exact.height = PixelsToTwips(measured.cy, dpi_);
    }
    HWND hwnd = CreateControl(control, container, place, caption, exact);
    if (!hwnd) return;
    ::SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // The system's controls: the kit's own windows, and those the window
    // makes itself, take the pointer in their own procedures.
    if (control.kind == ControlKind::Label || control.kind == ControlKind::CommandButton ||
        control.kind == ControlKind::TextBox)
        Subclass(hwnd);
    TOLVARO_MARK(control.name.data());
    // A picture box draws what it holds that has no window.
    if (control.kind == ControlKind::PictureBox) BuildDrawnParts(control.id, hwnd);
}

void DesignedWindow::BuildDrawnParts(int containerId, HWND container) {
    const std::vector<const ControlDesign*> designs = DrawnPartsOf(design_, containerId);
    if (designs.empty()) return;
    const PictureHost& host = *this;
    DrawnParts& drawn = parts_.AddContainer(container, containerId);
    for (const ControlDesign* control : designs) {
        const HFONT font = FontFor(EffectiveFont(design_, *control));
        const HBRUSH back = BackBrushFor(*control);
        std::unique_ptr<PictureControl> picture;
        if (control->kind != ControlKind::Label) {
            picture = std::make_unique<PictureControl>(static_cast<PictureHost&>(*this), *control);
            if (!control->picture.empty()) picture->Load(control->picture);
        }
        DrawnPart& part = parts_.AddDrawn(drawn, std::make_unique<DrawnPart>(*control, container, host,
                                                                            ToExact(control->place), CreationText(*control),
                                                                            font, back, std::move(picture)));
        // A label that sizes itself takes the size of its text at once.
        if (control->autoSize) SizeToText(part);
        TOLVARO_MARK(control->name.data());
    }
}

// The pieces one after another at the caret, in one go: the text box lays
// its lines out once, not once a piece, for the same text and caret.
void DesignedWindow::FillTextPieces(std::size_t first) {
    for (std::size_t i = first; i < parts_.InOrder().size(); ++i) {
        const ControlDesign& design = parts_.InOrder()[i]->Design();
        if (!design.pieces) continue;
        std::wstring text;
        for (const std::wstring& piece : design.pieces()) text += piece;
        if (const HWND box = parts_.InOrder()[i]->Window())
            ::SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

// What the design says a click does comes first; a window that closes hears no more.
void DesignedWindow::Click(int id) {
    const ControlDesign* control = FindControl(design_, id);
    const MenuItemDesign* item = control ? nullptr : FindMenuItem(design_, id);
    const std::wstring_view page = control ? control->page : item ? item->page : std::wstring_view();
    if (!page.empty()) OpenPage(page);
    if (control && control->closes) {
        Close();
        return;
    }
    OnClick(id);
}

HWND DesignedWindow::CreateControl(const ControlDesign& control, HWND container, const PixelRect& place,
                                   const std::wstring& caption, const ExactTwipRect& exact) {
    const HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id));
    const HBRUSH back = BackBrushFor(control);
    // Siblings clip each other: where they overlap, the one made first is on top.
    const DWORD shown = (control.visible ? WS_VISIBLE : 0) | WS_CLIPSIBLINGS;
    const auto make = [&](const wchar_t* cls, DWORD exStyle, DWORD style) {
        const HWND made = ::CreateWindowExW(exStyle, cls, caption.c_str(), WS_CHILD | shown | style, place.left,
                                            place.top, place.Width(), place.Height(), container, id,
                                            win32::ModuleInstance(), nullptr);
        if (!made) TOLVARO_LOG_ERROR(L"CreateWindowExW " + std::wstring(cls), ::GetLastError());
        return made;
    };
    HWND hwnd = nullptr;
    std::unique_ptr<PictureControl> picture;
    CustomControl* custom = nullptr;
    switch (control.kind) {
        case ControlKind::Label:
            hwnd = make(L"STATIC", 0, LabelStyle(control) | SS_NOTIFY);
            break;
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
            picture = std::make_unique<PictureControl>(static_cast<PictureHost&>(*this), control);
            hwnd = picture->Create(container, place);
            break;
        case ControlKind::Custom:
            custom = CreateCustomControl(control, container, place);
            hwnd = custom ? custom->Window() : nullptr;
            break;
    }
    const PictureHost& host = *this;
    if (hwnd) parts_.Add(std::make_unique<WindowPart>(control, host, hwnd, exact, back, std::move(picture), custom));
    return hwnd;
}

void DesignedWindow::SizeToText(Part& part) {
    const ControlDesign& design = part.Design();
    part.Resize(LabelTextSize(part.Font(), part.Text(), design.wordWrap, ToPixels(part.Place(), dpi_).Width()));
}

void DesignedWindow::SetControlText(int id, std::wstring_view text) {
    Part* part = parts_.Find(id);
    if (!part) return;
    part->SetText(text);
    if (part->Design().autoSize) SizeToText(*part);
}

std::wstring DesignedWindow::ControlText(int id) const {
    const Part* part = parts_.Find(id);
    return part ? part->Text() : std::wstring();
}

void DesignedWindow::SetCaption(std::wstring_view caption) {
    const std::wstring value(caption);
    ::SetWindowTextW(hwnd(), value.c_str());
}

void DesignedWindow::ShowControl(int id, bool shown) {
    if (shown && !parts_.Find(id) && hwnd())
        if (const ControlDesign* design = FindControl(design_, id); design && design->madeWhenShown) BuildWhenShown(id);
    if (Part* part = parts_.Find(id)) part->Show(shown);
}

TwipRect DesignedWindow::ControlPlace(int id) const {
    const Part* part = parts_.Find(id);
    if (!part) return {};
    const RECT place = part->Rect();
    const auto twips = [this](int pixels) { return static_cast<int>(std::lround(PixelsToTwips(pixels, dpi_))); };
    return {twips(place.left), twips(place.top), twips(place.right - place.left), twips(place.bottom - place.top)};
}

ExactTwipRect DesignedWindow::ExactControlPlace(int id) const {
    const Part* part = parts_.Find(id);
    return part ? part->Place() : ExactTwipRect{};
}

void DesignedWindow::MoveControl(int id, double leftTwips, double topTwips) {
    if (const ControlDesign* design = FindControl(design_, id)) parts_.MoveTo(*design, leftTwips, topTwips);
}

void DesignedWindow::PaintParts(HWND container, HDC dc) const {
    if (const DrawnParts* drawn = parts_.DrawnIn(container))
        drawn->Paint(dc, ContainerBrush(drawn->ContainerId()), ContainerColour(drawn->ContainerId()));
}

bool DesignedWindow::AnswerAccessible(HWND container, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const DrawnParts* drawn = parts_.DrawnIn(container);
    if (!drawn) return false;
    if (!accessibility_) accessibility_ = std::make_unique<ScreenReaderObjects>();
    return accessibility_->Answer(*drawn, wParam, lParam, result);
}

void DesignedWindow::AddTooltips(std::size_t first) {
    const auto& parts = parts_.InOrder();
    for (std::size_t i = first; i < parts.size(); ++i)
        if (const HWND window = parts[i]->Window(); window && !parts[i]->Design().tooltip.empty())
            tooltips_.Set(hwnd(), window, parts[i]->Design().tooltip);
}

void DesignedWindow::SetTooltip(int id, std::wstring_view text) {
    if (const HWND control = Control(id)) tooltips_.Set(hwnd(), control, text);
}

void DesignedWindow::PopUpMenu(int menuId, POINT screen) {
    const MenuDesign* design = FindMenu(design_, menuId);
    if (!design || !hwnd()) return;
    if (const int chosen = ChooseFromMenu(hwnd(), *design, screen)) Click(chosen);
}

}  // namespace tolvaro::ui
