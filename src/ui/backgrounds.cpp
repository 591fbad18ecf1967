#include "ui/designed_window.h"

// Where a background is painted, and the colours the controls are answered with.
namespace tolvaro::ui {

HBRUSH DesignedWindow::BackBrush(HWND area) const {
    if (area == hwnd()) return windowBack_;
    const BuiltControl* built = controls_.Find(area);
    if (!built) return nullptr;
    return built->back ? built->back : ContainerBrush(built->design->container);
}

HBRUSH DesignedWindow::ContainerBrush(int containerId) const {
    if (containerId == kNoContainer) return windowBack_;
    const BuiltControl* container = controls_.FindId(containerId);
    return container ? BackBrush(container->hwnd) : windowBack_;
}

bool DesignedWindow::AnswerColour(HWND control, HDC dc, LRESULT& brush) const {
    const BuiltControl* built = controls_.Find(control);
    if (!built) return false;
    const ControlDesign& design = *built->design;
    if (design.foreColour) ::SetTextColor(dc, ToColourRef(*design.foreColour));
    switch (design.kind) {
        case ControlKind::TextBox: {
            // Locked text boxes keep the window colour, as editable ones do.
            const Colour back = design.backColour.value_or(kWindowColour);
            ::SetBkColor(dc, ToColourRef(back));
            brush = reinterpret_cast<LRESULT>(built->back ? built->back : ::GetSysColorBrush(SystemColourIndex(back)));
            return true;
        }
        case ControlKind::Label:
            if (design.transparent || !built->back) {
                ::SetBkMode(dc, TRANSPARENT);
                brush = reinterpret_cast<LRESULT>(ContainerBrush(design.container));
                return true;
            }
            break;
        default:
            if (!built->back) return false;
    }
    ::SetBkColor(dc, ToColourRef(*design.backColour));
    brush = reinterpret_cast<LRESULT>(built->back);
    return true;
}

bool DesignedWindow::EraseBackground(HWND area, HDC dc) const {
    const HBRUSH back = BackBrush(area);
    if (!back) return false;
    RECT client;
    ::GetClientRect(area, &client);
    ::FillRect(dc, &client, back);
    return true;
}

}  // namespace tolvaro::ui
