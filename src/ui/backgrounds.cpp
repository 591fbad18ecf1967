#include "ui/designed_window.h"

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

bool DesignedWindow::AnswerColour(HWND control, HDC dc, LRESULT& brush) const {
    const Part* part = parts_.Find(control);
    if (!part) return false;
    const ControlDesign& design = part->Design();
    if (design.foreColour) ::SetTextColor(dc, ToColourRef(*design.foreColour));
    switch (design.kind) {
        case ControlKind::TextBox: {
            // Locked text boxes keep the window colour, as editable ones do.
            const Colour back = design.backColour.value_or(kWindowColour);
            ::SetBkColor(dc, ToColourRef(back));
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
    ::SetBkColor(dc, ToColourRef(*design.backColour));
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
