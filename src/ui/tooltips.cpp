#include "ui/tooltips.h"

#include "ui/common_controls.h"

namespace tolvaro::ui {

void Tooltips::Set(HWND owner, HWND control, std::wstring_view text) {
    if (!window_) window_ = CreateTooltipWindow(owner);
    if (window_) SetToolText(window_, owner, control, text);
}

void Tooltips::Relay(HWND control, UINT message, WPARAM wParam, LPARAM lParam) const {
    if (window_) RelayToTooltip(window_, control, message, wParam, lParam);
}

}  // namespace tolvaro::ui
