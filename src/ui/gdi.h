#pragma once
// Colours, fonts and solid fills, for the kit and the controls the windows make themselves.
#include <windows.h>

#include <optional>

#include "platform/win32/unique_handle.h"
#include "ui/colour_roles.h"
#include "ui/design.h"

namespace tolvaro::ui {

// The one place a design colour becomes a screen colour: in high contrast the
// system colour of its role (colour_roles.h), else the design's; a system
// colour as the system has it now. `behind`: for a text, what it stands on.
Colour ScreenColour(Colour colour, ColourRole role, Colour behind = kWhite);
COLORREF ToColourRef(Colour colour, ColourRole role, Colour behind = kWhite);
// A text's colour, where one is to be set: the design's, or in high contrast
// its role's also where the design gives none (the DC's own black would show).
std::optional<COLORREF> TextColourRef(std::optional<Colour> colour, ColourRole role, Colour behind);

// The design's font at that DPI; none when Windows cannot make it.
win32::UniqueFont CreateFontAt(const FontDesign& font, int dpi);

// Fills with the device context's own brush in that colour: no brush to make at each paint.
void FillSolid(HDC dc, const RECT& area, COLORREF colour);
// A one-pixel frame in that colour, the same way.
void FrameSolid(HDC dc, const RECT& area, COLORREF colour);

}  // namespace tolvaro::ui
