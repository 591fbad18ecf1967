/*
 * Leaves the window and its owners with the icons they have.
 */
#include "controls/window_icons.h"

namespace tolvaro::controls {

void SetWindowIcons(HWND, const wchar_t*, bool) {}

}  // namespace tolvaro::controls
