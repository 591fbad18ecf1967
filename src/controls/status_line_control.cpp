#include "controls/status_line_control.h"

#include <commctrl.h>

#include <cstring>

#include "controls/status_line_rules.h"
#include "platform/win32/debug_log.h"
#include "platform/win32/product_identity_win32.h"
#include "ui/common_controls.h"
#include "ui/dpi.h"
#include "ui/gdi.h"
#include "ui/part.h"
#include "ui/tooltips.h"

namespace tolvaro::controls {
namespace {

constexpr wchar_t kClassName[] = L"TolvaroStatusLine";

// Holds the clipboard open for one scope.
class ClipboardSession {
public:
    explicit ClipboardSession(HWND owner) : open_(::OpenClipboard(owner) != FALSE) {}
    ClipboardSession(const ClipboardSession&) = delete;
    ClipboardSession& operator=(const ClipboardSession&) = delete;
    ~ClipboardSession() {
        if (open_) ::CloseClipboard();
    }
    explicit operator bool() const { return open_; }

private:
    bool open_;
};

}  // namespace

HWND StatusLineControl::Create(HWND parent, int id, const RECT& place) {
    tooltip_.reset();
    backColor_ = kDesignBackColor;
    return CreateAs(kClassName, CS_DBLCLKS, 0, WS_CHILD | WS_VISIBLE, std::wstring(kDesignText).c_str(), place.left,
                    place.top, place.right - place.left, place.bottom - place.top, parent,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
}

LRESULT StatusLineControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (tooltip_) ui::RelayToTooltip(tooltip_.get(), hwnd(), message, wParam, lParam);
    switch (message) {
        case WM_CREATE: OnCreate(); return 0;
        // Shown or resized at the size of its last layout, it would place everything where it is.
        case WM_SIZE:
            if (!LaidOutAtItsSize()) LayoutStatusLine();
            return 0;
        case WM_SHOWWINDOW:
            if (wParam && !LaidOutAtItsSize()) LayoutStatusLine();
            break;
        case WM_ERASEBKGND: return 1;  // painted with the rule, in one go
        case WM_PAINT:
        case WM_PRINTCLIENT: return PaintMessage(message, wParam);
        case WM_LBUTTONDBLCLK: OnDoubleClick(); return 0;
        // The control's own text is what it shows (DefWindowProc answers WM_GETTEXT).
        case WM_SETTEXT:
            SetShownText(lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"");
            return TRUE;
        case WM_DESTROY: tooltip_.reset(); break;
    }
    return ::DefWindowProcW(hwnd(), message, wParam, lParam);
}

void StatusLineControl::OnCreate() {
    dpi_ = ui::WindowDpi(hwnd());
    text_ = kDesignText;
    font_ = ui::CreateFontAt(kLabelFont, dpi_);
    // The label sizes itself to its text, on one line, until the first layout.
    const SIZE extent = ui::LabelTextSize(font_.get(), text_, false, 0);
    const int left = ui::TwipsToPixels(kLabelDesignLeft, dpi_), top = ui::TwipsToPixels(kLabelDesignTop, dpi_);
    label_ = {left, top, left + extent.cx, top + LabelHeight()};
}

int StatusLineControl::LabelHeight() const { return ui::LabelTextSize(font_.get(), L"", false, 0).cy; }

void StatusLineControl::DpiChanged(int dpi) {
    if (dpi <= 0 || dpi == dpi_) return;
    const double widthTwips = ui::PixelsToTwips(label_.right - label_.left, dpi_);
    dpi_ = dpi;
    font_ = ui::CreateFontAt(kLabelFont, dpi_);
    label_.right = label_.left + ui::TwipsToPixels(widthTwips, dpi_);
    label_.bottom = label_.top + LabelHeight();
    LayoutStatusLine();
}

bool StatusLineControl::LaidOutAtItsSize() const {
    RECT client{};
    ::GetClientRect(hwnd(), &client);
    return client.right == laidOut_.cx && client.bottom == laidOut_.cy;
}

void StatusLineControl::LayoutStatusLine() {
    RECT client{};
    ::GetClientRect(hwnd(), &client);
    laidOut_ = {client.right, client.bottom};
    const int labelHeight = label_.bottom - label_.top;
    const StatusLineLayout layout =
        ComputeStatusLineLayout(ui::PixelsToTwips(client.right, dpi_), ui::PixelsToTwips(client.bottom, dpi_),
                                ui::PixelsToTwips(labelHeight, dpi_));
    const int width = layout.labelWidth ? ui::TwipsToPixels(*layout.labelWidth, dpi_) : label_.right - label_.left;
    label_.left = ui::TwipsToPixels(layout.labelLeft, dpi_);
    label_.top = ui::TwipsToPixels(layout.labelTop, dpi_);
    label_.right = label_.left + width;
    label_.bottom = label_.top + labelHeight;
    ruleEnd_ = ui::TwipsToPixels(layout.ruleEnd, dpi_);
    // One still loading is painted whole when shown.
    if (::IsWindowVisible(hwnd())) ::InvalidateRect(hwnd(), nullptr, FALSE);
}

void StatusLineControl::Paint(HDC dc) {
    RECT client;
    ::GetClientRect(hwnd(), &client);
    ui::FillSolid(dc, client, ui::ToColourRef(backColor_, ui::ColourRole::Back));

    // BORDER_L1: a dotted line of the default line colour along the top edge.
    const win32::UniquePen pen{
        ::CreatePen(PS_DOT, 1, ui::ToColourRef(ui::kSystemColourFlag | COLOR_WINDOWTEXT, ui::ColourRole::Line))};
    win32::DcSelections selected(dc);
    selected.Select(pen.get());
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    ::MoveToEx(dc, 0, 0, nullptr);
    ::LineTo(dc, ruleEnd_, 0);
    ::SetBkMode(dc, oldMode);
    // The label: black text on nothing, so the control's colour shows
    // behind it, on one line, cut at its box as a static control cuts it.
    ui::PaintLabelText(dc, label_, text_, font_.get(), DT_LEFT | DT_EXPANDTABS,
                       ui::ToColourRef(0x00000000, ui::ColourRole::Text, backColor_), std::nullopt);
}

void StatusLineControl::RepaintLabel() {
    // Not shown yet (the window's load sets the first text): the first paint shows it.
    if (!::IsWindowVisible(hwnd())) return;
    // At once, so that it shows also while the engine keeps the thread busy.
    ::RedrawWindow(hwnd(), &label_, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void StatusLineControl::SetShownText(std::wstring_view text) {
    text_ = text;
    // Also the control's own text, for those who read it from another process.
    ::DefWindowProcW(hwnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text_.c_str()));
    RepaintLabel();
}

std::wstring StatusLineControl::ShownText() const { return text_; }

void StatusLineControl::SetSubCaption(std::wstring_view text) {
    SetShownText(LineOfSubCaption(text));
    NotifyPropertyChanged(L"SubCaption");
}

std::wstring StatusLineControl::SubCaption() const { return SubCaptionOf(ShownText()); }

void StatusLineControl::SetBackColor(std::uint32_t colour) {
    backColor_ = colour;
    ::RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    NotifyPropertyChanged(L"BackColor");
}

void StatusLineControl::ReadProperties(const PropertyBag& design) {
    const StatusLineProperties properties = ReadStatusLineProperties(design);
    SetShownText(properties.shownText);
    backColor_ = properties.backColor;
    // Still loading, it is painted whole when shown.
    if (::IsWindowVisible(hwnd())) ::RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE);
}

void StatusLineControl::NotifyPropertyChanged(const wchar_t* property) {
    const HWND host = ::GetParent(hwnd());
    if (!host) return;
    PropertyChangedNotice notice{};
    notice.header.hwndFrom = hwnd();
    notice.header.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(hwnd()));
    notice.header.code = kPropertyChanged;
    notice.property = property;
    ::SendMessageW(host, WM_NOTIFY, notice.header.idFrom, reinterpret_cast<LPARAM>(&notice));
}

void StatusLineControl::OnDoubleClick() {
    CopyStatusText(ShownText());
    SetCopiedTooltip();
}

void StatusLineControl::CopyStatusText(std::wstring_view text) {
    const std::wstring copied = CopiedTextOf(text);
    ClipboardSession clipboard(hwnd());
    if (!clipboard) {
        TOLVARO_LOG_ERROR(L"OpenClipboard", ::GetLastError());
        return;
    }
    TOLVARO_LOG_IF_FALSE(::EmptyClipboard());
    const std::size_t bytes = (copied.size() + 1) * sizeof(wchar_t);
    win32::UniqueGlobalMemory memory{::GlobalAlloc(GMEM_MOVEABLE, bytes)};
    if (!memory) {
        TOLVARO_LOG_ERROR(L"GlobalAlloc", ::GetLastError());
        return;
    }
    void* target = ::GlobalLock(memory.get());
    if (!target) {
        TOLVARO_LOG_ERROR(L"GlobalLock", ::GetLastError());
        return;
    }
    std::memcpy(target, copied.c_str(), bytes);
    ::GlobalUnlock(memory.get());
    // From here on the clipboard owns the memory.
    if (TOLVARO_LOG_IF_FALSE(::SetClipboardData(CF_UNICODETEXT, memory.get()))) memory.release();
}

void StatusLineControl::SetCopiedTooltip() {
    if (tooltip_) return;  // set once, it stays for the life of the control
    ui::EnableCommonControls();
    tooltip_.reset(ui::CreateTooltipWindow(hwnd()));
    if (tooltip_) ui::SetToolText(tooltip_.get(), hwnd(), hwnd(), kCopiedTip);
}

}  // namespace tolvaro::controls
