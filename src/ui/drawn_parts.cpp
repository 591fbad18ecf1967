#include "ui/designed_window.h"

#include "platform/win32/startup_marks.h"

// The window's side of the parts its containers draw: their making, paint,
// screen readers' objects and mouse.
namespace tolvaro::ui {

// The container's parts, in the order the design gives, at the window's DPI.
void DesignedWindow::BuildParts(int containerId, HWND container) {
    const std::vector<const ControlDesign*> designs = DrawnPartsOf(design_, containerId);
    if (designs.empty()) return;
    DrawnParts& parts = controls_.AddArea(container, containerId, static_cast<const PictureHost&>(*this));
    for (const ControlDesign* control : designs) {
        const ExactTwipRect place = ToExact(control->place);
        const HFONT font = FontFor(EffectiveFont(design_, *control));
        const HBRUSH back = BackBrushFor(*control);
        std::unique_ptr<PictureControl> picture;
        if (control->kind != ControlKind::Label) {
            picture = std::make_unique<PictureControl>(static_cast<PictureHost&>(*this), *control);
            if (!control->picture.empty()) picture->Load(control->picture);
        }
        parts.Add(DrawnPart(*control, container, place, CreationText(*control), font, back, std::move(picture)));
        // A label that sizes itself takes the size of its text at once.
        if (control->autoSize) SizeToText(parts.Parts().back());
        TOLVARO_MARK(control->name.data());
    }
}

void DesignedWindow::SizeToText(DrawnPart& part) {
    const RECT now = part.Rect(dpi_);
    const SIZE size = TextSize(part.Design(), part.Text(), part.Font(), now.right - now.left);
    ExactTwipRect place = part.Place();
    place.width = PixelsToTwips(size.cx, dpi_);
    place.height = PixelsToTwips(size.cy, dpi_);
    part.SetPlace(place);
}

void DesignedWindow::PaintParts(HWND area, HDC dc) const {
    if (const DrawnParts* parts = controls_.PartsIn(area))
        parts->Paint(dc, ContainerBrush(parts->ContainerId()), ContainerColour(parts->ContainerId()));
}

bool DesignedWindow::AnswerAccessible(HWND area, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const DrawnParts* parts = controls_.PartsIn(area);
    if (!parts) return false;
    if (!accessibility_) accessibility_ = std::make_unique<PartsAccessibility>();
    return accessibility_->Answer(*parts, wParam, lParam, result);
}

// The part the container has the mouse captured for (none when the
// container has it for itself), else the one under the pointer. Only a
// container that draws something asks who has the mouse: under Wine each
// question is a round trip to the window system, at every move of the mouse.
bool DesignedWindow::PartMouse(HWND area, UINT message, LPARAM lParam) {
    const DrawnParts* parts = controls_.PartsIn(area);
    if (!parts) return false;
    const DrawnPart* part = nullptr;
    if (::GetCapture() == area) part = mousePart_ ? parts->Find(mousePart_) : nullptr;
    else part = parts->At({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    if (!part) return false;
    MouseBeforeDefault(part->Design(), area, true, message, lParam);
    return true;
}

}  // namespace tolvaro::ui
