#pragma once
// Labels, and pictures that hold nothing and take no focus, with no window of
// their own: parts that their container draws as their windows would draw
// themselves, hands the mouse where they lie, and tells screen readers of.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/accessible_parts.h"
#include "ui/design.h"
#include "ui/picture_control.h"

namespace tolvaro::ui {

// The static control's style for a label's alignment, whether it has a
// window of its own or is drawn as the static control would draw it.
DWORD LabelStyle(const ControlDesign& design);

class DrawnPart {
public:
    // A picture brings its PictureControl, made with no window, to paint with.
    DrawnPart(const ControlDesign& design, HWND container, const ExactTwipRect& place, std::wstring text, HFONT font,
              HBRUSH back, std::unique_ptr<PictureControl> picture);

    const ControlDesign& Design() const { return *design_; }
    int Id() const { return design_->id; }
    const ExactTwipRect& Place() const { return place_; }
    void SetPlace(const ExactTwipRect& place) { place_ = place; }
    // Where it stands in its container's client area.
    RECT Rect(int dpi) const;
    // Its text; a picture's is its caption.
    const std::wstring& Text() const { return text_; }
    void SetText(std::wstring text);
    HFONT Font() const { return font_; }
    void SetFont(HFONT font) { font_ = font; }
    bool Shown() const { return shown_; }
    void SetShown(bool shown) { shown_ = shown; }
    PictureControl* Picture() const { return picture_.get(); }
    // Its own background brush, made again when the colours change; null: the container's.
    void SetBack(HBRUSH back) { back_ = back; }

    // Whether it takes the mouse at that point of its container.
    bool Hit(POINT client, int dpi) const;
    // Its container repaints where it stands (only a container on the screen:
    // one still loading is painted whole when shown).
    void Invalidate(int dpi) const;
    // With the colours the window answers a static control: its own back
    // colour, or, for one that is transparent or has none, `containerBack`
    // (`containerColour` in the design). A picture is painted as its window
    // painted itself.
    void Paint(HDC dc, int dpi, HBRUSH containerBack, Colour containerColour) const;
    // As a screen reader reads it: a picture by its caption as it stands, a
    // label by what it shows; a graphic or a static text.
    AccessiblePart Accessible(int dpi) const;

private:
    const ControlDesign* design_;
    HWND container_;
    ExactTwipRect place_;
    std::wstring text_;
    std::wstring shownText_;  // what a reader hears
    HFONT font_;
    HBRUSH back_;  // null: the container's
    bool shown_;
    std::unique_ptr<PictureControl> picture_;
};

// The parts one container draws, in the order DrawnPartsOf gives: painted
// from the last, so that where they overlap the first lies on top, as their
// windows would; its accessible children in that order.
class DrawnParts final : public AccessibleParts {
public:
    DrawnParts(HWND container, int containerId, const PictureHost& host)
        : container_(container), containerId_(containerId), host_(host) {}

    int ContainerId() const { return containerId_; }
    void Add(DrawnPart part) { parts_.push_back(std::move(part)); }
    std::vector<DrawnPart>& Parts() { return parts_; }
    const DrawnPart* Find(int id) const;
    DrawnPart* Find(int id);
    // The shown part under a point of the container, the first made on top.
    const DrawnPart* At(POINT client) const;
    void Paint(HDC dc, HBRUSH containerBack, Colour containerColour) const;

    HWND Area() const override { return container_; }
    std::size_t PartCount() const override { return parts_.size(); }
    AccessiblePart AccessiblePartAt(std::size_t index) const override {
        return parts_[index].Accessible(host_.Dpi());
    }

private:
    HWND container_;
    int containerId_;
    const PictureHost& host_;
    std::vector<DrawnPart> parts_;
};

}  // namespace tolvaro::ui
