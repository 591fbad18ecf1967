/*
 * Gives a design's control one of two forms: a window of its own, or an area that its container
 * paints. Both keep their place in twips and work out pixels from it at the current DPI. Parts
 * owns them all, while DrawnParts lists those of one container for painting and finding the one
 * under the pointer. A drawn part has no window to repaint, so changes to it mark its area of the
 * container instead.
 */
#include "ui/part.h"

#include <oleacc.h>

#include "platform/win32/unique_handle.h"
#include "ui/colour_roles.h"
#include "ui/gdi.h"

namespace tolvaro::ui {
namespace {

// How the static control draws the text of each of its styles.
UINT LabelFormat(DWORD style) {
    switch (style) {
        case SS_CENTER: return DT_CENTER | DT_EXPANDTABS | DT_WORDBREAK;
        case SS_RIGHT: return DT_RIGHT | DT_EXPANDTABS | DT_WORDBREAK;
        // Without DT_WORDBREAK only the text's own line breaks start a new line.
        case SS_LEFTNOWORDWRAP: return DT_LEFT | DT_EXPANDTABS;
        default: return DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK;
    }
}

}  // namespace

// Measured on a memory DC, which the system gives without asking a window for its region.
SIZE LabelTextSize(HFONT font, const std::wstring& text, bool wordWrap, int wrapWidth) {
    win32::MemoryDc dc(nullptr);
    if (!dc) return {};
    dc.Select(font);
    // Unwrapped text starts from width 0 and DT_CALCRECT widens it; wrapped text starts from the
    // width it must fit.
    RECT needed{0, 0, wordWrap ? wrapWidth : 0, 0};
    const UINT format = DT_CALCRECT | (wordWrap ? DT_WORDBREAK : DT_SINGLELINE);
    ::DrawTextW(dc.get(), text.empty() ? L" " : text.c_str(), -1, &needed, format);
    // An empty text was measured as a space, so it has no width but still the height of a line.
    return {text.empty() ? 0 : needed.right, needed.bottom};
}

void PaintLabelText(HDC dc, RECT box, const std::wstring& text, HFONT font, UINT format, std::optional<COLORREF> fore,
                    std::optional<COLORREF> back) {
    // The saved state covers font, colours and background mode, so one RestoreDC undoes them all.
    const int saved = ::SaveDC(dc);
    ::SelectObject(dc, font);
    // No `fore` keeps the DC's text colour; no `back` lets what is already painted show between
    // the letters.
    if (fore) ::SetTextColor(dc, *fore);
    if (back) ::SetBkColor(dc, *back);
    else ::SetBkMode(dc, TRANSPARENT);
    ::DrawTextW(dc, text.c_str(), -1, &box, format);
    ::RestoreDC(dc, saved);
}

DWORD LabelStyle(const ControlDesign& design) {
    if (design.align == Align::Centre) return SS_CENTER;
    if (design.align == Align::Right) return SS_RIGHT;
    // Alignment was decided first, so only a left-aligned label can get the style without
    // wrapping.
    return design.autoSize && !design.wordWrap ? SS_LEFTNOWORDWRAP : SS_LEFT;
}

// ---- A part with a window of its own

std::wstring WindowPart::Text() const {
    // One more for the terminating null: "Save" needs room for 5 characters, and the resize below
    // cuts it to the 4 copied.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window_, text.data(), static_cast<int>(text.size()))));
    return text;
}

void WindowPart::SetText(std::wstring_view text) {
    const std::wstring value(text);
    ::SetWindowTextW(window_, value.c_str());
    RepaintContainerBehind();
}

RECT WindowPart::Rect() const {
    // Screen coordinates at first; both corners are then mapped to the parent's client area.
    RECT place{};
    ::GetWindowRect(window_, &place);
    ::MapWindowPoints(nullptr, ::GetParent(window_), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

void WindowPart::MoveTo(double leftTwips, double topTwips) {
    place_.left = leftTwips;
    place_.top = topTwips;
    ::SetWindowPos(window_, nullptr, TwipsToPixels(leftTwips, Dpi()), TwipsToPixels(topTwips, Dpi()), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowPart::Resize(SIZE size) {
    ::SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Kept in twips for the next change of DPI: 100 pixels at 96 DPI are 1500 twips.
    place_.width = PixelsToTwips(size.cx, Dpi());
    place_.height = PixelsToTwips(size.cy, Dpi());
    RepaintContainerBehind();
}

// The control does not take ownership of the font, so the caller must keep it alive while it is in
// use.
void WindowPart::DpiChanged(HFONT font) {
    ::SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Those the window makes itself lay themselves out: told before they are moved.
    if (custom_) custom_->DpiChanged(Dpi());
    // Worked out afresh from the twips, not scaled from the old pixels, so rounding does not add
    // up over several changes.
    const PixelRect place = ToPixels(place_, Dpi());
    ::SetWindowPos(window_, nullptr, place.left, place.top, place.Width(), place.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// In the window's own client coordinates, like the points of its button messages.
RECT WindowPart::PointerArea() const {
    RECT client{};
    ::GetClientRect(window_, &client);
    return client;
}

void WindowPart::RepaintContainerBehind() const {
    // Through a transparent part the container shows, so its area there must be erased and drawn
    // again.
    if (!design_->transparent) return;
    const RECT place = Rect();
    ::InvalidateRect(::GetParent(window_), &place, TRUE);
}

// ---- A part its container draws

DrawnPart::DrawnPart(const ControlDesign& design, HWND container, const PictureHost& host, const ExactTwipRect& place,
                     std::wstring_view text, HFONT font, HBRUSH back, std::unique_ptr<PictureControl> picture)
    : Part(design, host, place, back), container_(container), font_(font), shown_(design.visible),
      picture_(std::move(picture)) {
    text_ = text;
    // Paint draws text_, while Accessible gives shownText_, which for a label has gone through
    // CaptionAsRead.
    shownText_ = picture_ ? text_ : CaptionAsRead(text_);
}

void DrawnPart::SetText(std::wstring_view text) {
    Invalidate();
    text_ = text;
    shownText_ = picture_ ? text_ : CaptionAsRead(text_);
    Invalidate();
}

void DrawnPart::Show(bool shown) {
    if (shown_ == shown) return;
    shown_ = shown;
    // Needed on hiding too: the container has to paint over the place.
    Invalidate();
}

RECT DrawnPart::Rect() const {
    const PixelRect place = ToPixels(place_, Dpi());
    return {place.left, place.top, place.right, place.bottom};
}

void DrawnPart::MoveTo(double leftTwips, double topTwips) {
    Invalidate();  // where it was
    place_.left = leftTwips;
    place_.top = topTwips;
    Invalidate();
}

void DrawnPart::Resize(SIZE size) {
    // The old area, then the new: when the width shrinks from 100 to 60 pixels, the last 40 lie
    // only in the old one.
    Invalidate();
    place_.width = PixelsToTwips(size.cx, Dpi());
    place_.height = PixelsToTwips(size.cy, Dpi());
    Invalidate();
}

bool DrawnPart::Hit(POINT client) const {
    const RECT place = Rect();
    // PtInRect leaves out the right and bottom edges, so parts that merely touch are never both
    // hit.
    return shown_ && ::PtInRect(&place, client);
}

void DrawnPart::Invalidate() const {
    // A hidden container has nothing on screen to renew.
    if (!::IsWindowVisible(container_)) return;
    const RECT place = Rect();
    ::InvalidateRect(container_, &place, TRUE);
}

void DrawnPart::Paint(HDC dc, HBRUSH containerBack, Colour containerColour) const {
    const RECT place = Rect();
    if (picture_) {
        picture_->PaintPicture(dc, place, back_ ? back_ : containerBack);
        return;
    }
    const ControlDesign& design = *design_;
    // When not opaque, the container's brush fills the area and the text gets no background of its
    // own.
    const bool opaque = back_ && !design.transparent;
    ::FillRect(dc, &place, opaque ? back_ : containerBack);
    const auto fore = TextColourRef(design.foreColour, TextRole(design), TextBehind(design, containerColour));
    // Wherever back_ is set on a label that is not transparent, its design must have a back
    // colour.
    const auto back = opaque ? std::optional(ToColourRef(*design.backColour, BackRole(design))) : std::nullopt;
    PaintLabelText(dc, place, text_, font_, LabelFormat(LabelStyle(design)), fore, back);
}

AccessiblePart DrawnPart::Accessible() const {
    // A hidden part is described as well, with shown_ telling so; the place is in the container's
    // client coordinates.
    return {shownText_, Rect(), shown_, picture_ ? ROLE_SYSTEM_GRAPHIC : ROLE_SYSTEM_STATICTEXT};
}

DrawnPart* DrawnParts::Find(int id) const {
    for (DrawnPart* part : parts_)
        if (part->Id() == id) return part;
    return nullptr;
}

DrawnPart* DrawnParts::At(POINT client) const {
    // Where parts overlap, the earliest in the list takes the pointer.
    for (DrawnPart* part : parts_)
        if (part->Hit(client)) return part;
    return nullptr;
}

void DrawnParts::Paint(HDC dc, HBRUSH containerBack, Colour containerColour) const {
    // From last to first, so the part that At finds first is painted on top: A, B, C are drawn as
    // C, B, A.
    for (auto part = parts_.rbegin(); part != parts_.rend(); ++part)
        if ((*part)->Shown()) (*part)->Paint(dc, containerBack, containerColour);
}

// ---- Their owner

DrawnPart& Parts::AddDrawn(DrawnParts& container, std::unique_ptr<DrawnPart> part) {
    // Taken before the move empties the pointer; the part itself stays put when parts_ grows, so
    // the container's reference holds.
    DrawnPart& added = *part;
    parts_.push_back(std::move(part));
    container.Add(added);
    return added;
}

Part* Parts::Find(int id) const {
    for (const auto& part : parts_)
        if (part->Id() == id) return part.get();
    return nullptr;
}

Part* Parts::Find(HWND window) const {
    // GetFocus can give null, which must match no part.
    if (!window) return nullptr;
    for (const auto& part : parts_)
        if (part->Window() == window) return part.get();
    return nullptr;
}

DrawnParts* Parts::DrawnIn(HWND container) const {
    for (const auto& drawn : containers_)
        if (drawn->Container() == container) return drawn.get();
    return nullptr;
}

void Parts::MoveTo(const ControlDesign& design, double leftTwips, double topTwips) {
    if (Part* part = Find(design.id)) {
        part->MoveTo(leftTwips, topTwips);
        return;
    }
    // Only a control made when shown has its move remembered before it exists; for others without
    // a part the call does nothing.
    if (!design.madeWhenShown) return;
    ExactTwipRect place = ToExact(design.place);
    place.left = leftTwips;
    place.top = topTwips;
    // One entry for each control: a later move replaces the earlier one.
    std::erase_if(movedBeforeMade_, [&design](const auto& moved) { return moved.first == design.id; });
    movedBeforeMade_.emplace_back(design.id, place);
}

// The remembered place has the design's size with the moved left and top; reading it does not
// remove it.
ExactTwipRect Parts::PlaceToMake(const ControlDesign& design) const {
    for (const auto& [id, moved] : movedBeforeMade_)
        if (id == design.id) return moved;
    return ToExact(design.place);
}

}  // namespace tolvaro::ui
