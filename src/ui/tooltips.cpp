#include "ui/designed_window.h"

#include "ui/common_controls.h"

// The window's tooltips, one tooltip window for all its controls.
namespace tolvaro::ui {

bool DesignedWindow::EnsureTooltipWindow() {
    if (!tooltip_) tooltip_ = CreateTooltipWindow(hwnd_);
    return tooltip_ != nullptr;
}

void DesignedWindow::AddTooltips() {
    for (const Built& built : controls_)
        if (!built.design->tooltip.empty()) SetTooltip(built.design->id, built.design->tooltip);
}

void DesignedWindow::SetTooltip(int id, std::wstring_view text) {
    const HWND control = Control(id);
    if (control && EnsureTooltipWindow()) SetToolText(tooltip_, hwnd_, control, text);
}

}  // namespace tolvaro::ui
