#pragma once
// The labels a window draws itself, with no window of their own, read as a
// screen reader reads them: through the accessible object of the window or
// picture box that draws them. Found by the window's design (its class
// names it) and the label's id.
#include <windows.h>

#include <optional>

#include "rig/driver.h"

namespace rig {

// The label `id` drawn in `window` (a window of the program) or in a window of
// its parts inside it, its name what it shows ("&&" read as "&"); none when
// no such label is drawn there.
std::optional<AccessibleText> FindDrawnLabel(HWND window, int id);

// The middle of the control `id` of `window`, at any depth, or of the label
// `id` drawn there, inside the window that draws it; none when neither is there.
std::optional<Spot> SpotOf(HWND window, int id);

}  // namespace rig
