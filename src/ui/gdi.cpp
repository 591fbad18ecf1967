/*
 * Turns design colours and fonts into GDI ones and paints solid areas with the stock DC brush,
 * whose colour is borrowed for one call and then put back.
 */
#include "ui/gdi.h"

#include "platform/win32/debug_log.h"
#include "ui/dpi.h"

namespace tolvaro::ui {
namespace {

HBRUSH DcBrush(HDC dc, COLORREF colour, COLORREF& old) {
    // The caller must set the old colour back; the stock brush itself needs no deleting.
    old = ::SetDCBrushColor(dc, colour);
    return static_cast<HBRUSH>(::GetStockObject(DC_BRUSH));
}

}  // namespace

COLORREF ToColourRef(Colour colour) {
    // The mask clears the top byte, leaving 0x00BBGGRR.
    return IsSystemColour(colour) ? ::GetSysColor(SystemColourIndex(colour))
                                  : static_cast<COLORREF>(colour & 0x00FFFFFFu);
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
