#pragma once
// The common controls, set up in one place.
#include <windows.h>

namespace tolvaro::ui {

// Version 6 and themed, as the manifest asks: the buttons, text boxes and
// tooltips of every window. Repeated calls are harmless.
void EnableCommonControls();

}  // namespace tolvaro::ui
