/*
 * Converts between twips and pixels, and answers questions about a window's design table: lookups
 * by id, inherited fonts and visibility, tab order and focus. Nothing is kept between calls. The
 * pointers handed out lead into the design's own tables, so they last only as long as those do.
 */
#include "ui/design.h"

#include <algorithm>
#include <cmath>

namespace tolvaro::ui {

int TwipsToPixels(int twips, int dpi) { return TwipsToPixels(static_cast<double>(twips), dpi); }

int TwipsToPixels(double twips, int dpi) { return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch)); }

double PixelsToTwips(int pixels, int dpi) { return static_cast<double>(pixels) * kTwipsPerInch / dpi; }

ExactTwipRect ToExact(const TwipRect& place) {
    return {static_cast<double>(place.left), static_cast<double>(place.top), static_cast<double>(place.width),
            static_cast<double>(place.height)};
}

PixelRect ToPixels(const TwipRect& place, int dpi) { return ToPixels(ToExact(place), dpi); }

PixelRect ToPixels(const ExactTwipRect& place, int dpi) {
    // Each edge rounded on its own, so that controls that touch in twips touch in pixels.
    const int left = TwipsToPixels(place.left, dpi);
    const int top = TwipsToPixels(place.top, dpi);
    // The far edges come from the sum, not from a rounded width: at 96 DPI, left 100 and width 100
    // give edges 7 and 13, so 6 pixels wide, though 100 twips alone round to 7.
    return {left, top, TwipsToPixels(place.left + place.width, dpi), TwipsToPixels(place.top + place.height, dpi)};
}

int FontHeightPixels(double points, int dpi) { return -static_cast<int>(std::lround(points * dpi / 72.0)); }

int CentredStart(int screen, int outer) {
    const double start = screen / 2.0 - outer / 2.0;
    // Halves go up, also below zero: screen 800 and outer 1001 give -100.5, which becomes -100,
    // where lround would give -101.
    return static_cast<int>(std::floor(start + 0.5));
}

const ControlDesign* FindControl(const WindowDesign& window, int id) {
    for (const auto& control : window.controls)
        if (control.id == id) return &control;
    return nullptr;
}

const MenuDesign* FindMenu(const WindowDesign& window, int id) {
    for (const auto& menu : window.menus)
        if (menu.id == id) return &menu;
    return nullptr;
}

const MenuItemDesign* FindMenuItem(const WindowDesign& window, int id) {
    for (const auto& menu : window.menus)
        for (const auto& item : menu.items)
            if (item.id == id) return &item;
    return nullptr;
}

FontDesign EffectiveFont(const WindowDesign& window, const ControlDesign& control) {
    // Climbs from the control through its containers until an id is not in the table, as
    // kNoContainer should not be; containers must not form a ring, or this never ends.
    for (const ControlDesign* c = &control; c; c = FindControl(window, c->container))
        if (c->font) return *c->font;
    return window.font;
}

std::vector<const ControlDesign*> InTabOrder(const WindowDesign& window) {
    std::vector<const ControlDesign*> order;
    for (const auto& control : window.controls) order.push_back(&control);
    // Stable, so controls with equal tab indices keep their order in the table.
    std::stable_sort(order.begin(), order.end(),
                     [](const ControlDesign* a, const ControlDesign* b) { return a->tabIndex < b->tabIndex; });
    return order;
}

std::vector<const ControlDesign*> DrawnPartsOf(const WindowDesign& window, int container) {
    std::vector<const ControlDesign*> parts;
    for (const ControlDesign* control : InTabOrder(window))
        if (control->windowless && control->container == container) parts.push_back(control);
    return parts;
}

bool TakesFocus(const ControlDesign& control) {
    switch (control.kind) {
        case ControlKind::CommandButton:
        case ControlKind::TextBox: return true;
        case ControlKind::PictureBox:
        case ControlKind::Image: return control.tabStop;
        // Custom controls land here too, so the tab order passes them over.
        default: return false;
    }
}

const ControlDesign* DefaultButton(const WindowDesign& window) {
    for (const auto& control : window.controls)
        if (control.kind == ControlKind::CommandButton && control.isDefault) return &control;
    return nullptr;
}

std::wstring CaptionAsRead(std::wstring_view caption) {
    std::wstring shown;
    shown.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Skips the "&" and takes the next character as it is: "A&&B &C" gives "A&B C". A lone "&"
        // at the end is dropped.
        if (caption[i] == L'&' && ++i == caption.size()) break;
        shown += caption[i];
    }
    return shown;
}

bool ShownByDesign(const WindowDesign& window, const ControlDesign& control) {
    for (const ControlDesign* c = &control; c; c = FindControl(window, c->container))
        if (!c->visible) return false;
    return true;
}

const ControlDesign* FirstFocus(const WindowDesign& window) {
    // Starting from null and going forwards yields the first control that qualifies, or null if
    // none does.
    return NextInTabOrder(window, nullptr, false,
                          [&window](const ControlDesign& c) { return ShownByDesign(window, c); });
}

}  // namespace tolvaro::ui
