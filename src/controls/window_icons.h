#pragma once
#include <windows.h>

namespace tolvaro::controls {

// Gives the window (and, when asked, the top of its owner chain) the large and
// small icons of a named icon group among the program's resources.
void SetWindowIcons(HWND window, const wchar_t* group, bool includeTopOwner);

}  // namespace tolvaro::controls
