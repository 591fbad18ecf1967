#pragma once
// Colours, fonts and solid fills, for the kit and the controls the windows make themselves.
#include <windows.h>

#include "platform/win32/unique_handle.h"
#include "ui/design.h"

namespace tolvaro::ui {

// A system colour as the system has it now; any other as it stands.
COLORREF ToColourRef(Colour colour);

// The design's font at that DPI; none when Windows cannot make it.
win32::UniqueFont CreateFontAt(const FontDesign& font, int dpi);

// Fills with the device context's own brush in that colour: no brush to make at each paint.
void FillSolid(HDC dc, const RECT& area, COLORREF colour);
// A one-pixel frame in that colour, the same way.
void FrameSolid(HDC dc, const RECT& area, COLORREF colour);

}  // namespace tolvaro::ui
