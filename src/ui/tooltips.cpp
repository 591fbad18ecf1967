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
    const auto& parts = parts_.InOrder();
    for (std::size_t i = first; i < parts.size(); ++i)
        if (const ControlDesign& design = parts[i]->Design(); !design.tooltip.empty()) SetTooltip(design.id, design.tooltip);
}

void DesignedWindow::SetTooltip(int id, std::wstring_view text) {
    const HWND control = Control(id);
    if (control && EnsureTooltipWindow()) SetToolText(tooltip_, hwnd(), control, text);
}

}  // namespace tolvaro::ui
