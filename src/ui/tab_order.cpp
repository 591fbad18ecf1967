#include "ui/tab_order.h"

namespace tolvaro::ui {

void MoveFocusByTab(HWND window, const WindowDesign& design, const Parts& parts, bool backwards) {
    ::SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    const Part* focused = parts.Find(::GetFocus());
    const ControlDesign* next =
        NextInTabOrder(design, focused ? &focused->Design() : nullptr, backwards, [&parts](const ControlDesign& c) {
            const HWND hwnd = parts.WindowOf(c.id);
            return hwnd && ::IsWindowVisible(hwnd) && ::IsWindowEnabled(hwnd);
        });
    if (next) ::SetFocus(parts.WindowOf(next->id));
}

}  // namespace tolvaro::ui
