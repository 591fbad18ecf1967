#include "ui/designed_window.h"

#include "ui/common_controls.h"

// The window's tooltips, one tooltip window for all its controls.
namespace tolvaro::ui {

bool DesignedWindow::EnsureTooltipWindow() {
    if (!tooltip_) tooltip_ = CreateTooltipWindow(hwnd());
    return tooltip_ != nullptr;
}

// The design's tips of the controls from `first` on, in the order they were made.
void DesignedWindow::AddTooltips(std::size_t first) {
    const std::vector<BuiltControl>& built = controls_.Windows();
    for (std::size_t i = first; i < built.size(); ++i)
        if (!built[i].design->tooltip.empty()) SetTooltip(built[i].design->id, built[i].design->tooltip);
}

void DesignedWindow::SetTooltip(int id, std::wstring_view text) {
    const HWND control = Control(id);
    if (control && EnsureTooltipWindow()) SetToolText(tooltip_, hwnd(), control, text);
}

}  // namespace tolvaro::ui
