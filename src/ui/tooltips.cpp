#include "ui/designed_window.h"

#include "ui/common_controls.h"

// The window's tooltips, one tooltip window for all its controls.
namespace tolvaro::ui {

bool DesignedWindow::EnsureTooltipWindow() {
    if (!tooltip_) tooltip_ = CreateTooltipWindow(hwnd_);
    return tooltip_ != nullptr;
}

// The design's tips of the controls from `first` on, in the order they were made.
void DesignedWindow::AddTooltips(std::size_t first) {
    for (std::size_t i = first; i < controls_.size(); ++i)
        if (!controls_[i].design->tooltip.empty()) SetTooltip(controls_[i].design->id, controls_[i].design->tooltip);
}

void DesignedWindow::SetTooltip(int id, std::wstring_view text) {
    const HWND control = Control(id);
    if (control && EnsureTooltipWindow()) SetToolText(tooltip_, hwnd_, control, text);
}

}  // namespace tolvaro::ui
