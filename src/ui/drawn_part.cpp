/*
 * Places, hit-tests and paints labels and pictures straight into their container's DC. Places are
 * kept in twips and turned into pixels at the DPI of each call, so a new DPI leaves no stale
 * rectangle, though the font must be replaced through SetFont. The setters only store: the caller
 * must invalidate, both before and after a move, since only the current place is repainted.
 */
#include "ui/drawn_part.h"

#include <oleacc.h>

#include "ui/gdi.h"

namespace tolvaro::ui {
namespace {

// How the static control draws the text of each of its styles.
UINT LabelFormat(DWORD style) {
    switch (style) {
        case SS_CENTER: return DT_CENTER | DT_EXPANDTABS | DT_WORDBREAK;
        case SS_RIGHT: return DT_RIGHT | DT_EXPANDTABS | DT_WORDBREAK;
        case SS_LEFTNOWORDWRAP: return DT_LEFT | DT_EXPANDTABS;
        default: return DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK;
    }
}

}  // namespace

DWORD LabelStyle(const ControlDesign& design) {
    if (design.align == Align::Centre) return SS_CENTER;
    if (design.align == Align::Right) return SS_RIGHT;
    // Only left-aligned text can stay unwrapped: a centred label that sizes itself still breaks at
    // words.
    return design.autoSize && !design.wordWrap ? SS_LEFTNOWORDWRAP : SS_LEFT;
}

DrawnPart::DrawnPart(const ControlDesign& design, HWND container, const ExactTwipRect& place, std::wstring text,
                     HFONT font, HBRUSH back, std::unique_ptr<PictureControl> picture)
    : design_(&design), container_(container), place_(place), font_(font), back_(back), shown_(design.visible),
      picture_(std::move(picture)) {
    // Waits for the body because SetText reads picture_ to choose the spoken text.
    SetText(std::move(text));
}

void DrawnPart::SetText(std::wstring text) {
    text_ = std::move(text);
    shownText_ = picture_ ? text_ : ShownText(text_);
}

RECT DrawnPart::Rect(int dpi) const {
    const PixelRect place = ToPixels(place_, dpi);
    return {place.left, place.top, place.right, place.bottom};
}

bool DrawnPart::Hit(POINT client, int dpi) const {
    const RECT place = Rect(dpi);
    // The right and bottom edges are outside: a part from 10 to 50 takes x = 49 but not 50.
    return shown_ && ::PtInRect(&place, client);
}

void DrawnPart::Invalidate(int dpi) const {
    // shown_ is not tested, so a part just hidden is still erased.
    if (!::IsWindowVisible(container_)) return;
    const RECT place = Rect(dpi);
    ::InvalidateRect(container_, &place, TRUE);
}

void DrawnPart::Paint(HDC dc, int dpi, HBRUSH containerBack, Colour containerColour) const {
    RECT place = Rect(dpi);
    if (picture_) {
        picture_->PaintPicture(dc, place, back_ ? back_ : containerBack);
        return;
    }
    const ControlDesign& design = *design_;
    // A non-null back_ requires the design to have a backColour, which is dereferenced below.
    const bool opaque = back_ && !design.transparent;
    ::FillRect(dc, &place, opaque ? back_ : containerBack);
    // Restoring keeps this label's font and colours from leaking into the next part painted.
    const int saved = ::SaveDC(dc);
    ::SelectObject(dc, font_);
    if (const auto text = TextColourRef(design.foreColour, TextRole(design), TextBehind(design, containerColour)))
        ::SetTextColor(dc, *text);
    if (opaque) ::SetBkColor(dc, ToColourRef(*design.backColour, BackRole(design)));
    else ::SetBkMode(dc, TRANSPARENT);
    ::DrawTextW(dc, text_.c_str(), -1, &place, LabelFormat(LabelStyle(design)));
    ::RestoreDC(dc, saved);
}

AccessiblePart DrawnPart::Accessible(int dpi) const {
    return {shownText_, Rect(dpi), shown_, picture_ ? ROLE_SYSTEM_GRAPHIC : ROLE_SYSTEM_STATICTEXT};
}

const DrawnPart* DrawnParts::Find(int id) const {
    for (const DrawnPart& part : parts_)
        if (part.Id() == id) return &part;
    return nullptr;
}

DrawnPart* DrawnParts::Find(int id) { return const_cast<DrawnPart*>(static_cast<const DrawnParts*>(this)->Find(id)); }

const DrawnPart* DrawnParts::At(POINT client) const {
    // Hit refuses hidden parts, so the pointer falls through to a shown one beneath.
    for (const DrawnPart& part : parts_)
        if (part.Hit(client, host_.Dpi())) return &part;
    return nullptr;
}

void DrawnParts::Paint(HDC dc, HBRUSH containerBack, Colour containerColour) const {
    for (auto part = parts_.rbegin(); part != parts_.rend(); ++part)
        if (part->Shown()) part->Paint(dc, host_.Dpi(), containerBack, containerColour);
}

}  // namespace tolvaro::ui
