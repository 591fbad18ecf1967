/*
 * Turns design colours and fonts into what GDI draws with. Each colour passes through
 * ScreenColour, so high contrast is settled in one place, and both solid drawing functions borrow
 * the DC's stock brush and then put its old colour back.
 */
#include "ui/gdi.h"

#include "platform/win32/debug_log.h"
#include "ui/dpi.h"
#include "ui/high_contrast.h"

namespace tolvaro::ui {
namespace {

// A stock brush is never deleted; the caller sets `old` again after drawing.
HBRUSH DcBrush(HDC dc, COLORREF colour, COLORREF& old) {
    old = ::SetDCBrushColor(dc, colour);
    return static_cast<HBRUSH>(::GetStockObject(DC_BRUSH));
}

}  // namespace

Colour ScreenColour(Colour colour, ColourRole role, Colour behind) {
    return ShownColour(role, colour, HighContrastOn(), behind);
}

COLORREF ToColourRef(Colour colour, ColourRole role, Colour behind) {
    const Colour shown = ScreenColour(colour, role, behind);
    // The mask leaves the three low bytes, which hold a COLORREF's blue, green and red.
    return IsSystemColour(shown) ? ::GetSysColor(SystemColourIndex(shown)) : static_cast<COLORREF>(shown & 0x00FFFFFFu);
}

std::optional<COLORREF> TextColourRef(std::optional<Colour> colour, ColourRole role, Colour behind) {
    if (!colour && !HighContrastOn()) return std::nullopt;
    // Without a design colour this is reached only in high contrast, and 0 fills the gap.
    return ToColourRef(colour.value_or(0), role, behind);
}

win32::UniqueFont CreateFontAt(const FontDesign& font, int dpi) {
    const LOGFONTW log = LogFontFor(font, dpi);
    return win32::UniqueFont{TOLVARO_LOG_IF_FALSE(::CreateFontIndirectW(&log))};
}

void FillSolid(HDC dc, const RECT& area, COLORREF colour) {
    COLORREF old;
    ::FillRect(dc, &area, DcBrush(dc, colour, old));
    ::SetDCBrushColor(dc, old);
}

void FrameSolid(HDC dc, const RECT& area, COLORREF colour) {
    COLORREF old;
    ::FrameRect(dc, &area, DcBrush(dc, colour, old));
    ::SetDCBrushColor(dc, old);
}

}  // namespace tolvaro::ui
