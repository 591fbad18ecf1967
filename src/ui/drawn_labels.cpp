#include "ui/designed_window.h"

#include "ui/gdi.h"

// Labels, and pictures that hold nothing and take no focus, with no window of
// their own: their container draws them as their windows would draw
// themselves, and tells screen readers what they are.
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

// The static control's style for the label's alignment, whether it has a
// window of its own or is drawn as the static control would draw it.
DWORD DesignedWindow::LabelStyle(const ControlDesign& design) {
    if (design.align == Align::Centre) return SS_CENTER;
    if (design.align == Align::Right) return SS_RIGHT;
    return design.autoSize && !design.wordWrap ? SS_LEFTNOWORDWRAP : SS_LEFT;
}

void DesignedWindow::BuildWindowless(const ControlDesign& control, HWND container, const ExactTwipRect& place,
                                     const std::wstring& text, HFONT font) {
    const HBRUSH back = control.backColour ? BrushFor(*control.backColour) : nullptr;
    std::unique_ptr<PictureControl> picture;
    if (control.kind != ControlKind::Label) {
        picture = std::make_unique<PictureControl>(static_cast<PictureHost&>(*this), control);
        if (!control.picture.empty()) picture->Load(control.picture);
    }
    controls_.push_back(
        {&control, nullptr, back, place, std::move(picture), nullptr, text, container, font, control.visible});
}

RECT DesignedWindow::LabelRect(const Built& built) const {
    const PixelRect place = ToPixels(built.place, dpi_);
    return {place.left, place.top, place.right, place.bottom};
}

// Only a container on the screen has anything to repaint; one still loading is painted whole when shown.
void DesignedWindow::InvalidateLabel(const Built& built) const {
    if (!::IsWindowVisible(built.container)) return;
    const RECT place = LabelRect(built);
    ::InvalidateRect(built.container, &place, TRUE);
}

bool DesignedWindow::DrawnIn(const Built& built, HWND area) { return !built.hwnd && built.container == area; }

bool DesignedWindow::HoldsWindowless(HWND area) const {
    for (const Built& built : controls_)
        if (DrawnIn(built, area)) return true;
    return false;
}

// Backwards: where labels overlap, the one made first lies on top, as their windows would.
void DesignedWindow::PaintLabels(HWND area, HDC dc) const {
    for (auto built = controls_.rbegin(); built != controls_.rend(); ++built)
        if (DrawnIn(*built, area) && built->shown) PaintLabel(*built, dc);
}

// With the colours the window answers a static control: its own back colour,
// or, for one that is transparent or has none, the container's background.
// A picture is painted as its window painted itself.
void DesignedWindow::PaintLabel(const Built& built, HDC dc) const {
    if (built.picture) {
        built.picture->PaintPicture(dc, LabelRect(built), built.back ? built.back : ContainerBrush(built));
        return;
    }
    const ControlDesign& design = *built.design;
    const bool opaque = built.back && !design.transparent;
    RECT place = LabelRect(built);
    ::FillRect(dc, &place, opaque ? built.back : ContainerBrush(built));
    const int saved = ::SaveDC(dc);
    ::SelectObject(dc, built.font);
    if (design.foreColour) ::SetTextColor(dc, ToColourRef(*design.foreColour));
    if (opaque) ::SetBkColor(dc, ToColourRef(*design.backColour));
    else ::SetBkMode(dc, TRANSPARENT);
    ::DrawTextW(dc, built.text.c_str(), -1, &place, LabelFormat(LabelStyle(design)));
    ::RestoreDC(dc, saved);
}

bool DesignedWindow::AnswerAccessible(HWND area, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (!HoldsWindowless(area)) return false;
    if (!accessibility_)
        accessibility_ = std::make_unique<LabelAccessibility>(static_cast<const AccessibleLabelSource&>(*this));
    return accessibility_->Answer(area, wParam, lParam, result);
}

std::vector<AccessibleLabel> DesignedWindow::AccessibleLabels(HWND area) const {
    std::vector<AccessibleLabel> labels;
    const bool areaShown = ::IsWindowVisible(area) != FALSE;
    for (const Built& built : controls_) {
        if (!DrawnIn(built, area)) continue;
        RECT screen = LabelRect(built);
        ::MapWindowPoints(area, nullptr, reinterpret_cast<POINT*>(&screen), 2);
        // A picture is named by its caption as it stands; a label by what it shows.
        const bool picture = built.picture != nullptr;
        labels.push_back({picture ? built.text : ShownText(built.text), screen, areaShown && built.shown, picture});
    }
    return labels;
}

}  // namespace tolvaro::ui
