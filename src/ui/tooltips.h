#pragma once
// Tooltips: the calls the kit and the controls the windows make themselves
// share, and a designed window's tips.
#include <windows.h>

#include <string_view>

#include "platform/win32/unique_handle.h"

namespace tolvaro::ui {

// A tooltip window owned by `owner`, for tools among its children; null when
// it cannot be made.
HWND CreateTooltipWindow(HWND owner);
// The tooltip shows `text` for the child `tool` of `owner`: added on first
// use, its text changed after that.
void SetToolText(HWND tooltip, HWND owner, HWND tool, std::wstring_view text);
// The pointer's message to the tool, told to the tooltip (which subclasses
// nothing: the tool's window relays its own messages); any other message is
// left out.
void RelayToTooltip(HWND tooltip, HWND tool, UINT message, WPARAM wParam, LPARAM lParam);

// A window's tips: one tooltip window for all its controls, made with the
// first tip and destroyed with the window. Windows gives a tooltip of a
// window that stands in another (the banner) to the top-level window, and
// would keep it till that one goes: so it is destroyed here.
class Tooltips {
public:
    // The control of `owner` shows `text` as its tip: added, or its text changed.
    void Set(HWND owner, HWND control, std::wstring_view text);
    // The pointer's message to a control, told to the tip (none before the first).
    void Relay(HWND control, UINT message, WPARAM wParam, LPARAM lParam) const;
    // Its window is being destroyed.
    void Destroy() { window_.reset(); }

private:
    win32::UniqueWindow window_;
};

}  // namespace tolvaro::ui
