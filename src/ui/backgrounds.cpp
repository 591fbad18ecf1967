#include "ui/designed_window.h"

#include "ui/high_contrast.h"

// Where a background is painted, and the colours the controls are answered with.
namespace tolvaro::ui {

HBRUSH DesignedWindow::BackBrush(HWND container) const {
    if (container == hwnd()) return windowBack_;
    const Part* part = parts_.Find(container);
    if (!part) return nullptr;
    return part->Back() ? part->Back() : ContainerBrush(part->Design().container);
}

HBRUSH DesignedWindow::ContainerBrush(int containerId) const {
    if (containerId == kNoContainer) return windowBack_;
    const Part* container = parts_.Find(containerId);
    return container ? BackBrush(container->Window()) : windowBack_;
}

Colour DesignedWindow::ContainerColour(int containerId) const {
    for (const ControlDesign* container = FindControl(design_, containerId); container;
         container = FindControl(design_, container->container))
        if (container->backColour) return *container->backColour;
    return design_.backColour;
}

// Every brush is made again, none is left behind: the solid ones go with the
// cache, and the system's own may have been replaced by the system.
void DesignedWindow::OnColoursChanged(UINT message, WPARAM wParam, LPARAM lParam) {
    ReadHighContrast();
    gdi_.ClearBrushes();
    windowBack_ = BrushFor(design_.backColour, ColourRole::Back);
    for (const auto& part : parts_.InOrder()) part->SetBack(BackBrushFor(part->Design()));
    // Only top-level windows hear it from the system: the controls, the
    // window's own among them, from their window, as the common controls expect.
    for (const auto& part : parts_.InOrder())
        if (const HWND window = part->Window()) ::SendMessageW(window, message, wParam, lParam);
    if (hwnd()) ::RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

bool DesignedWindow::AnswerColour(HWND control, HDC dc, LRESULT& brush) const {
    const Part* part = parts_.Find(control);
    if (!part) return false;
    const ControlDesign& design = part->Design();
    const Colour behind = TextBehind(design, ContainerColour(design.container));
    if (const auto text = TextColourRef(design.foreColour, TextRole(design), behind)) ::SetTextColor(dc, *text);
    switch (design.kind) {
        case ControlKind::TextBox: {
            // Locked text boxes keep the window colour, as editable ones do.
            const Colour back = design.backColour.value_or(kWindowColour);
            ::SetBkColor(dc, ToColourRef(back, ColourRole::Back));
            brush = reinterpret_cast<LRESULT>(part->Back() ? part->Back() : ::GetSysColorBrush(SystemColourIndex(back)));
            return true;
        }
        case ControlKind::Label:
            if (design.transparent || !part->Back()) {
                ::SetBkMode(dc, TRANSPARENT);
                brush = reinterpret_cast<LRESULT>(ContainerBrush(design.container));
                return true;
            }
            break;
        default:
            if (!part->Back()) return false;
    }
    ::SetBkColor(dc, ToColourRef(*design.backColour, BackRole(design)));
    brush = reinterpret_cast<LRESULT>(part->Back());
    return true;
}

bool DesignedWindow::EraseBackground(HWND container, HDC dc) const {
    const HBRUSH back = BackBrush(container);
    if (!back) return false;
    RECT client;
    ::GetClientRect(container, &client);
    ::FillRect(dc, &client, back);
    return true;
}

}  // namespace tolvaro::ui
