/*
 * Keeps a window's fonts and brushes in lists that are searched first and added to on a miss. The
 * cache owns what it hands out, so a handle lasts only until its list is cleared or taken.
 */
#include "ui/gdi_cache.h"

#include "ui/gdi.h"

namespace tolvaro::ui {

// The DPI is not compared: a listed design comes back as first made.
HFONT GdiCache::Font(const FontDesign& font, int dpi) {
    for (const auto& [design, object] : fonts_)
        if (design == font) return object.get();
    fonts_.emplace_back(font, CreateFontAt(font, dpi));
    return fonts_.back().second.get();
}

HBRUSH GdiCache::Brush(Colour design, ColourRole role) {
    const Colour colour = ScreenColour(design, role);
    if (IsSystemColour(colour)) return ::GetSysColorBrush(SystemColourIndex(colour));
    for (const auto& [value, object] : brushes_)
        if (value == colour) return object.get();
    brushes_.emplace_back(colour, win32::UniqueBrush{::CreateSolidBrush(static_cast<COLORREF>(colour & 0x00FFFFFFu))});
    return brushes_.back().second.get();
}

GdiCache::Fonts GdiCache::TakeFonts() {
    Fonts taken = std::move(fonts_);
    // A moved-from vector's content is unspecified, hence the clear.
    fonts_.clear();
    return taken;
}

void GdiCache::Clear() {
    fonts_.clear();
    brushes_.clear();
}

}  // namespace tolvaro::ui
