#pragma once
// The common controls: set up in one place, and the tooltips the kit and the
// controls the windows make themselves show.
#include <windows.h>

#include <string>
#include <string_view>

namespace tolvaro::ui {

// Version 6 and themed, as the manifest asks: the buttons, text boxes and
// tooltips of every window. Repeated calls are harmless.
void EnableCommonControls();

// A tooltip window owned by `owner`, for tools among its children; null when
// it cannot be made.
HWND CreateTooltipWindow(HWND owner);
// The tooltip shows `text` for the child `tool` of `owner`: added on first
// use, its text changed after that.
void SetToolText(HWND tooltip, HWND owner, HWND tool, std::wstring_view text);
// The pointer's message to the tool, told to the tooltip (which subclasses
// nothing: the tool's window relays its own messages).
void RelayToTooltip(HWND tooltip, HWND tool, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace tolvaro::ui
