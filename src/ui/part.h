#pragma once
// The kit's one unit: a control of a designed window as a part. A window
// part has a child window of its own (one of the system's controls, a
// picture, or a control the window makes itself); a drawn part (a label, or a
// picture that holds nothing: `windowless` in the design) is drawn by its
// container, which hands it the pointer where it lies and tells screen
// readers of it. Both answer the same questions; only the builder, reading
// the design, picks which one a row becomes.
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/accessible_parts.h"
#include "ui/custom_control.h"
#include "ui/design.h"
#include "ui/picture_control.h"

namespace tolvaro::ui {

// The static control's style for a label's alignment, with a window or drawn.
DWORD LabelStyle(const ControlDesign& design);
// The size a label's text needs in its font: one line, or the lines it wraps
// into within `wrapWidth`; no width for no text.
SIZE LabelTextSize(HFONT font, const std::wstring& text, bool wordWrap, int wrapWidth);
// A label's text in `box` as the static control draws it, in `format`: on
// `back`, or on what is there already when none.
void PaintLabelText(HDC dc, RECT box, const std::wstring& text, HFONT font, UINT format, std::optional<COLORREF> fore,
                    std::optional<COLORREF> back);

class Part {
public:
    virtual ~Part() = default;

    const ControlDesign& Design() const { return *design_; }
    int Id() const { return design_->id; }
    // Where it stands in its container, in twips, as laid out.
    const ExactTwipRect& Place() const { return place_; }
    // Its own background; null: its kind's default, or its container's.
    HBRUSH Back() const { return back_; }
    // Made again when the colours change.
    void SetBack(HBRUSH back) { back_ = back; }

    // Its window; none for a part its container draws.
    virtual HWND Window() const { return nullptr; }
    // Its text; a picture's is its caption.
    virtual std::wstring Text() const = 0;
    virtual void SetText(std::wstring_view text) = 0;
    virtual void Show(bool shown) = 0;
    // Where it stands in its container's client area now, in pixels.
    virtual RECT Rect() const = 0;
    virtual void MoveTo(double leftTwips, double topTwips) = 0;
    // A size in pixels at its corner (a label that follows its text).
    virtual void Resize(SIZE size) = 0;
    virtual HFONT Font() const = 0;
    // The window it stands in is now at its new DPI: its font, and its place.
    virtual void DpiChanged(HFONT font) = 0;
    // Where a release of the pointer on it is a click, in the client area of
    // the window that hears of the pointer over it.
    virtual RECT PointerArea() const = 0;

protected:
    // `host`: the window it stands in, whose DPI it is drawn at.
    Part(const ControlDesign& design, const PictureHost& host, const ExactTwipRect& place, HBRUSH back)
        : design_(&design), host_(host), place_(place), back_(back) {}
    int Dpi() const { return host_.Dpi(); }

    const ControlDesign* design_;
    const PictureHost& host_;
    ExactTwipRect place_;
    HBRUSH back_;
};

class WindowPart final : public Part {
public:
    // A picture's window comes with its PictureControl; a control the window made itself with its CustomControl.
    WindowPart(const ControlDesign& design, const PictureHost& host, HWND window, const ExactTwipRect& place,
               HBRUSH back, std::unique_ptr<PictureControl> picture, CustomControl* custom)
        : Part(design, host, place, back), window_(window), picture_(std::move(picture)), custom_(custom) {}

    HWND Window() const override { return window_; }
    std::wstring Text() const override;
    void SetText(std::wstring_view text) override;
    void Show(bool shown) override { ::ShowWindow(window_, shown ? SW_SHOW : SW_HIDE); }
    RECT Rect() const override;
    void MoveTo(double leftTwips, double topTwips) override;
    void Resize(SIZE size) override;
    HFONT Font() const override { return reinterpret_cast<HFONT>(::SendMessageW(window_, WM_GETFONT, 0, 0)); }
    void DpiChanged(HFONT font) override;
    RECT PointerArea() const override;

private:
    // A transparent label leaves its old text on the container otherwise.
    void RepaintContainerBehind() const;

    HWND window_;
    std::unique_ptr<PictureControl> picture_;
    CustomControl* custom_;  // the window's own, for kind Custom
};

class DrawnPart final : public Part {
public:
    // A picture brings its PictureControl, made with no window, to paint with.
    DrawnPart(const ControlDesign& design, HWND container, const PictureHost& host, const ExactTwipRect& place,
              std::wstring_view text, HFONT font, HBRUSH back, std::unique_ptr<PictureControl> picture);

    std::wstring Text() const override { return text_; }
    void SetText(std::wstring_view text) override;
    void Show(bool shown) override;
    RECT Rect() const override;
    void MoveTo(double leftTwips, double topTwips) override;
    void Resize(SIZE size) override;
    HFONT Font() const override { return font_; }
    void DpiChanged(HFONT font) override { font_ = font; }
    RECT PointerArea() const override { return Rect(); }

    // Whether it takes the pointer at that point of its container: only shown.
    bool Hit(POINT client) const;
    // With the colours the window answers a static control: its own back
    // colour, or, for one that is transparent or has none, `containerBack`
    // (`containerColour` in the design). A picture is painted as its window
    // painted itself.
    void Paint(HDC dc, HBRUSH containerBack, Colour containerColour) const;
    // As a screen reader reads it: a picture by its caption as it stands, a
    // label by what it shows; a graphic or a static text.
    AccessiblePart Accessible() const;
    bool Shown() const { return shown_; }

private:
    // Its container repaints where it stands (only a container on the screen:
    // one still loading is painted whole when shown).
    void Invalidate() const;

    HWND container_;
    std::wstring text_;
    std::wstring shownText_;  // what a reader hears
    HFONT font_;
    bool shown_;
    std::unique_ptr<PictureControl> picture_;
};

// The parts one container draws, in the order DrawnPartsOf gives: painted
// from the last, so that where they overlap the first lies on top, as their
// windows would; its accessible children in that order.
class DrawnParts final : public AccessibleParts {
public:
    DrawnParts(HWND container, int containerId) : container_(container), containerId_(containerId) {}

    int ContainerId() const { return containerId_; }
    void Add(DrawnPart& part) { parts_.push_back(&part); }
    DrawnPart* Find(int id) const;
    // The shown part under a point of the container, the first made on top.
    DrawnPart* At(POINT client) const;
    void Paint(HDC dc, HBRUSH containerBack, Colour containerColour) const;

    HWND Container() const override { return container_; }
    std::size_t PartCount() const override { return parts_.size(); }
    AccessiblePart AccessiblePartAt(std::size_t index) const override { return parts_[index]->Accessible(); }

private:
    HWND container_;
    int containerId_;
    std::vector<DrawnPart*> parts_;
};

// A window's parts, their one owner: each found by its id or its window, in
// the order they were made; and for each container that draws some, those.
// Every part keeps its address while the window lives (screen readers'
// objects read the drawn ones). A container made when shown that is moved
// before it is made keeps that place, and is made there.
class Parts {
public:
    const std::vector<std::unique_ptr<Part>>& InOrder() const { return parts_; }
    void Add(std::unique_ptr<Part> part) { parts_.push_back(std::move(part)); }
    DrawnPart& AddDrawn(DrawnParts& container, std::unique_ptr<DrawnPart> part);
    DrawnParts& AddContainer(HWND container, int containerId) {
        return *containers_.emplace_back(std::make_unique<DrawnParts>(container, containerId));
    }
    Part* Find(int id) const;
    Part* Find(HWND window) const;
    // The part's window: none for a part its container draws, or one not made yet.
    HWND WindowOf(int id) const {
        const Part* part = Find(id);
        return part ? part->Window() : nullptr;
    }
    DrawnParts* DrawnIn(HWND container) const;
    void MoveTo(const ControlDesign& design, double leftTwips, double topTwips);
    // Where the part of that row is made: where it was moved to, else the design's place.
    ExactTwipRect PlaceToMake(const ControlDesign& design) const;
    void Clear() { containers_.clear(), parts_.clear(), movedBeforeMade_.clear(); }

private:
    std::vector<std::unique_ptr<Part>> parts_;
    std::vector<std::unique_ptr<DrawnParts>> containers_;
    std::vector<std::pair<int, ExactTwipRect>> movedBeforeMade_;
};

}  // namespace tolvaro::ui
