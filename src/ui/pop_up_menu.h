#pragma once
// A menu of the design, popped up.
#include <windows.h>

#include "ui/design.h"

namespace tolvaro::ui {

// Pops the menu up at a point of the screen for `owner` and waits for the
// user: the id of the item chosen, 0 for none.
int ChooseFromMenu(HWND owner, const MenuDesign& design, POINT screen);

}  // namespace tolvaro::ui
