// The status line control as a real window: its texts, colour, layout,
// painting, host notices, and the copy to the real clipboard.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "controls/status_line_control.h"
#include "controls/status_line_rules.h"
#include "platform/win32/unique_handle.h"
#include "rig/rig.h"
#include "ui/window_base.h"

namespace tolvaro::controls {
namespace {

// The host window: records the property-changed notices it gets.
class Host : public ui::WindowBase<Host> {
public:
    // Created without WS_VISIBLE, so the host stays hidden; the tests read the control's state and
    // have it paint on request instead of looking at the screen.
    Host() { CreateAs(L"StatusLineTestHost", 0, 0, WS_OVERLAPPEDWINDOW, L"host", 0, 0, 640, 240, nullptr, nullptr); }
    std::vector<std::wstring> notices;

private:
    friend class ui::WindowBase<Host>;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NOTIFY) {
            const auto* notice = reinterpret_cast<const StatusLineControl::PropertyChangedNotice*>(lParam);
            // Other notices carry different data after the header, so the property is read only
            // once the code matches. It is copied into a string, which outlives the sender's
            // notice.
            if (notice->header.code == StatusLineControl::kPropertyChanged) notices.emplace_back(notice->property);
            return 0;
        }
        return ::DefWindowProcW(hwnd(), message, wParam, lParam);
    }
};

std::wstring WindowText(HWND window) {
    wchar_t text[256] = {};
    ::GetWindowTextW(window, text, 256);
    return text;
}

// What a tooltip of this thread's shows for the window as its tool; empty when none does.
struct TooltipSearch {
    HWND tool;
    std::wstring text;
};

// Called for one window after another: TRUE goes on to the next, FALSE ends the search. Windows of
// other classes are passed over, and so is a tooltip with no text for this tool; the first text
// found stops it.
BOOL CALLBACK AskTooltip(HWND window, LPARAM lParam) {
    auto& search = *reinterpret_cast<TooltipSearch*>(lParam);
    wchar_t name[64] = {};
    if (!::GetClassNameW(window, name, 64) || std::wstring(name) != TOOLTIPS_CLASSW) return TRUE;
    wchar_t text[80] = {};
    TOOLINFOW info{};
    // The structure size without its last, reserved member, which the older common controls accept
    // as well as version 6.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.hwnd = search.tool;
    // A tooltip finds a tool by the pair of hwnd and uId, here both the control's window. With any
    // other pair the buffer would stay empty and the tool would seem to have no tooltip.
    info.uId = reinterpret_cast<UINT_PTR>(search.tool);
    info.lpszText = text;
    ::SendMessageW(window, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&info));
    search.text = text;
    return search.text.empty();
}

// A tooltip is a top-level popup and not a child of the control, so it is looked for among the
// windows of the thread.
std::wstring TooltipOf(HWND tool) {
    TooltipSearch search{tool, {}};
    ::EnumThreadWindows(::GetCurrentThreadId(), AskTooltip, reinterpret_cast<LPARAM>(&search));
    return search.text;
}

// WM_SIZE is handled before SetWindowPos returns, so the new layout can be checked at once.
void Resize(HWND window, int width, int height) {
    ::SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

class StatusLineOnWine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.hwnd());
        // The main window's instance: 7440 by 495 twips, at 96 DPI.
        ASSERT_TRUE(status.Create(host.hwnd(), 100, RECT{0, 100, 496, 133}));
    }
    // Declared before the control, so it is destroyed after it: the control goes while its parent
    // window still exists.
    Host host;
    StatusLineControl status;
};

TEST_F(StatusLineOnWine, ShowsTheDesignValuesUntilTheHostsDesignIsRead) {
    EXPECT_EQ(status.ShownText(), L"Please wait..initializing");
    EXPECT_EQ(WindowText(status.hwnd()), L"Please wait..initializing");
    EXPECT_EQ(status.BackColor(), 0x80000004u);

    // An empty bag still replaces the values shown since creation, with the defaults for a missing
    // entry.
    status.ReadProperties(PropertyBag{});
    EXPECT_EQ(WindowText(status.hwnd()), L" Waiting for task..");
    EXPECT_EQ(status.BackColor(), 0x8000000Fu);
    EXPECT_TRUE(host.notices.empty());  // reading the design is not a write
}

TEST_F(StatusLineOnWine, TheMainWindowsDesignShowsNoBlankAndTheFirstWrittenTextOne) {
    status.ReadProperties(PropertyBag{{L"subcaption", std::wstring(L"STATUS : Waiting Task")}});
    EXPECT_EQ(WindowText(status.hwnd()), L"STATUS : Waiting Task");
    EXPECT_EQ(status.ShownText(), L"STATUS : Waiting Task");

    // Each direction adds one blank: "Ready" is shown as " Ready" and read back as "  Ready". The
    // text from the design above got none.
    status.SetSubCaption(L"Ready");
    EXPECT_EQ(WindowText(status.hwnd()), L" Ready");
    EXPECT_EQ(status.SubCaption(), L"  Ready");
    status.SetBackColor(0x0000FF00);
    EXPECT_EQ(status.BackColor(), 0x0000FF00u);
    EXPECT_EQ(host.notices, (std::vector<std::wstring>{L"SubCaption", L"BackColor"}));

    PropertyBag saved;
    // What is saved is the shown text with its one blank, not SubCaption() with two, so that
    // saving and reading again does not lengthen it.
    WriteStatusLineProperties({status.ShownText(), status.BackColor()}, saved);
    EXPECT_EQ(saved.ReadText(L"SubCaption", L""), L" Ready");
    EXPECT_EQ(saved.ReadColour(L"BackColor", 0), 0x0000FF00u);
}

TEST_F(StatusLineOnWine, LaysOutTheLabelOnEveryResizeAndANarrowControlKeepsItsWidth) {
    const RECT label = status.LabelPlace();
    // At 15 twips a pixel, 100 twips are 6.67 pixels, rounded to 7, and the width is 7140 / 15 =
    // 476.
    EXPECT_EQ(label.left, 7);  // 100 twips
    EXPECT_EQ(label.right - label.left, 476);  // 7440 - 300 twips
    // The height comes from the font, so no exact number is expected, only that it is positive and
    // that the label is centred in the 33 pixels.
    const int height = label.bottom - label.top;
    EXPECT_GT(height, 0);
    EXPECT_LE(std::abs(label.top + height / 2.0 - 33 / 2.0), 1.0);  // the middle, to within rounding

    // 800 pixels are 12000 twips; less 300 that is 11700, or 780 pixels.
    Resize(status.hwnd(), 800, 40);
    EXPECT_EQ(status.LabelPlace().right - status.LabelPlace().left, 780);

    // 225 - 300 would be negative, so the label keeps the 780 pixels of the resize before; this
    // step depends on that one.
    Resize(status.hwnd(), 15, 40);  // 225 twips: no room for the label
    const RECT narrow = status.LabelPlace();
    EXPECT_EQ(narrow.right - narrow.left, 780);
    EXPECT_EQ(narrow.left, 7);
    EXPECT_EQ(narrow.bottom - narrow.top, height);
}

TEST_F(StatusLineOnWine, PaintsItsColourUnderADottedRuleAcrossTheTopEdge) {
    // Pure green differs from the black text, so background and text pixels can be told apart by
    // exact colour.
    status.SetBackColor(0x0000FF00);
    rig::UniqueGdiObject bitmap;
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    // Made compatible with the screen and not with the memory DC: a new memory DC holds a
    // monochrome bitmap, and a bitmap made from it would have no colours.
    bitmap.reset(::CreateCompatibleBitmap(screen, 496, 33));
    ::ReleaseDC(nullptr, screen);
    // The old bitmap is kept to be selected back at the end, because a bitmap cannot be deleted
    // while it is selected into a DC.
    const HGDIOBJ old = ::SelectObject(dc, bitmap.get());
    ::SendMessageW(status.hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);

    EXPECT_EQ(::GetPixel(dc, 300, 20), RGB(0, 255, 0));
    const COLORREF rule = ::GetSysColor(COLOR_WINDOWTEXT);
    int dots = 0;
    int gaps = 0;
    int lastDot = -1;
    for (int x = 0; x < 496; ++x) {
        const COLORREF pixel = ::GetPixel(dc, x, 0);
        if (pixel == rule) {
            ++dots;
            lastDot = x;
        } else if (pixel == RGB(0, 255, 0)) {
            ++gaps;
        }
    }
    // Loose lower bounds: they prove that dots and gaps alternate in quantity across the 496
    // pixels without fixing the pen's exact pattern.
    EXPECT_GT(dots, 100);
    EXPECT_GT(gaps, 100);
    EXPECT_GE(lastDot, 490);  // the whole width
    EXPECT_EQ(::GetPixel(dc, 300, 1), RGB(0, 255, 0));  // one line only
    // The label's text, black, inside its box and nowhere else.
    const RECT label = status.LabelPlace();
    // The count starts at row 1, since the rule in row 0 may be black too. Only pure black counts,
    // so smoothed edges of letters are left out.
    int inside = 0, outside = 0;
    for (int y = 1; y < 33; ++y)
        for (int x = 0; x < 496; ++x) {
            if (::GetPixel(dc, x, y) != RGB(0, 0, 0)) continue;
            const POINT at{x, y};
            ++(::PtInRect(&label, at) ? inside : outside);
        }
    // Without this, a label that painted no text at all would pass the check below.
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
}

// The clipboard, held open only for as long as a read or write takes.
class Clipboard {
public:
    // Another process may hold the clipboard for a moment, so opening is tried up to 100 times, 10
    // ms apart: about a second before giving up.
    static bool Open() {
        for (int i = 0; i < 100; ++i) {
            if (::OpenClipboard(nullptr)) return true;
            ::Sleep(10);
        }
        return false;
    }
    // Empty text and no text differ: nullopt means that the clipboard did not open or held no
    // Unicode text. The data stays the clipboard's, so it is copied before the unlock and never
    // freed here.
    static std::optional<std::wstring> Text() {
        if (!Open()) return std::nullopt;
        std::optional<std::wstring> text;
        if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* chars = static_cast<const wchar_t*>(::GlobalLock(data))) {
                text = chars;
                ::GlobalUnlock(data);
            }
        }
        ::CloseClipboard();
        return text;
    }
    // Leaves a marker in a format of our own, which clearing the clipboard removes.
    static bool PutMarker(UINT format, HWND owner) {
        // Opened for a real window: after EmptyClipboard with a null owner, SetClipboardData would
        // fail.
        if (!::OpenClipboard(owner)) return false;
        ::EmptyClipboard();
        HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, 4);
        const bool put = memory && ::SetClipboardData(format, memory);
        // Once SetClipboardData succeeds the memory belongs to the system; only after a failure is
        // it still ours to free.
        if (!put && memory) ::GlobalFree(memory);
        ::CloseClipboard();
        return put;
    }
};

TEST_F(StatusLineOnWine, ADoubleClickCopiesTheTextWithoutItsEndBlanksAndSetsTheTooltip) {
    const UINT marker = ::RegisterClipboardFormatW(L"TolvaroStatusLineTestMarker");
    EXPECT_EQ(TooltipOf(status.hwnd()), L"");  // no tooltip before the first double-click

    struct Case {
        const wchar_t* written;
        const wchar_t* copied;
        bool onLabel;
    };
    // The cases run on one control, in order. The last, only blanks, must still put an empty text
    // on the clipboard rather than leave it without text.
    for (const Case& c : {Case{L"STATUS : Waiting Task", L"STATUS : Waiting Task", true},
                          Case{L"Stop Services :  Netman  ", L"Stop Services :  Netman", false},
                          Case{L"   ", L"", true}}) {
        const std::string which = "text \"" + std::string(c.written, c.written + wcslen(c.written)) + "\" on " +
                                  (c.onLabel ? "label" : "control");
        ASSERT_TRUE(Clipboard::PutMarker(marker, host.hwnd())) << which;
        status.SetSubCaption(c.written);
        // On the label's text, or beside it: the control draws both.
        const RECT label = status.LabelPlace();
        // The label starts at x = 7, so (3, 3) lies beside it, on the control itself.
        const LPARAM at = c.onLabel ? MAKELPARAM(label.left + 3, label.top + 3) : MAKELPARAM(3, 3);
        ::SendMessageW(status.hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);

        EXPECT_EQ(Clipboard::Text(), std::optional<std::wstring>(c.copied)) << which;
        EXPECT_FALSE(::IsClipboardFormatAvailable(marker)) << which;  // cleared first
        EXPECT_EQ(TooltipOf(status.hwnd()), L"Copied to clipboard") << which;
    }
    // A new text does not take the tooltip away again.
    status.SetSubCaption(L"Later text");
    EXPECT_EQ(TooltipOf(status.hwnd()), L"Copied to clipboard");
}

}  // namespace
}  // namespace tolvaro::controls
