#pragma once
// The fonts and brushes of one window, made at first use and kept while it is open.
#include <windows.h>

#include <utility>
#include <vector>

#include "platform/win32/unique_handle.h"
#include "ui/colour_roles.h"
#include "ui/design.h"

namespace tolvaro::ui {

class GdiCache {
public:
    using Fonts = std::vector<std::pair<FontDesign, win32::UniqueFont>>;

    // The design's font, made at that DPI when first asked for; all the fonts
    // kept are at one DPI, so they are taken out when it changes.
    HFONT Font(const FontDesign& font, int dpi);
    // A solid brush of the colour shown for that design colour in that role
    // (ScreenColour); for a system colour the system's own.
    HBRUSH Brush(Colour colour, ColourRole role);
    // The brushes made so far, gone: the colours they stood for may have changed.
    void ClearBrushes() { brushes_.clear(); }
    // The fonts made so far, taken out: they live on while the caller keeps them.
    Fonts TakeFonts();
    void Clear();

private:
    Fonts fonts_;
    std::vector<std::pair<Colour, win32::UniqueBrush>> brushes_;
};

}  // namespace tolvaro::ui
