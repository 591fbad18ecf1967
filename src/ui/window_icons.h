#pragma once
#include <windows.h>

namespace tolvaro::ui {

// Gives the window (and, when asked, the top of its owner chain) the large and
// small icons of a named icon group among the program's resources, at the
// window's DPI. When
// either size cannot be loaded no icon is sent, and both keep what they had.
void SetWindowIcons(HWND window, const wchar_t* group, bool includeTopOwner);

// The group's small icon as the small icon of the window's class, for a
// window without owner that is the one window of its class: its caption shows
// it from the first paint. False when it cannot be loaded: the class keeps
// what it had.
bool SetClassSmallIcon(HWND window, const wchar_t* group);

// The group's icon at the small or large icon size of that DPI (0: the
// system's), shared (never destroyed), or nullptr when it cannot be loaded.
HICON LoadIconResource(const wchar_t* group, bool smallSize, int dpi = 0);

// The window at the top of the owner chain: the window itself when it has no owner.
HWND TopOwnerWindow(HWND window);

// The large icon, then the small one, to that one window.
void SendWindowIcons(HWND window, HICON large, HICON smallIcon);

}  // namespace tolvaro::ui
