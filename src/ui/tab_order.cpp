#include "ui/tab_order.h"

namespace tolvaro::ui {

void MoveFocusByTab(HWND window, const WindowDesign& design, const Parts& parts, bool backwards) {
    ::SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    const Part* focused = parts.Find(::GetFocus());
    const auto windowOf = [&parts](const ControlDesign& c) {
        const Part* part = parts.Find(c.id);
        return part ? part->Window() : nullptr;
    };
    const ControlDesign* next =
        NextInTabOrder(design, focused ? &focused->Design() : nullptr, backwards, [&windowOf](const ControlDesign& c) {
            const HWND hwnd = windowOf(c);
            return hwnd && ::IsWindowVisible(hwnd) && ::IsWindowEnabled(hwnd);
        });
    if (next) ::SetFocus(windowOf(*next));
}

}  // namespace tolvaro::ui
