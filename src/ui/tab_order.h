#pragma once
// Tab and Shift+Tab in a designed window.
#include <windows.h>

#include "ui/design.h"
#include "ui/part.h"

namespace tolvaro::ui {

// As in a dialog: from then on the focus shows, and it moves from the focused
// part to the next of the design's tab order that is shown and enabled.
void MoveFocusByTab(HWND window, const WindowDesign& design, const Parts& parts, bool backwards);

}  // namespace tolvaro::ui
