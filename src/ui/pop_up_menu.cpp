#include "ui/pop_up_menu.h"

#include <string>

#include "platform/win32/debug_log.h"
#include "platform/win32/unique_handle.h"

namespace tolvaro::ui {

int ChooseFromMenu(HWND owner, const MenuDesign& design, POINT screen) {
    win32::UniqueMenu menu{::CreatePopupMenu()};
    if (!menu) {
        TOLVARO_LOG_ERROR(L"CreatePopupMenu", ::GetLastError());
        return 0;
    }
    for (const MenuItemDesign& item : design.items) {
        const std::wstring caption(item.caption);
        TOLVARO_LOG_IF_FALSE(::AppendMenuW(menu.get(), MF_STRING, static_cast<UINT_PTR>(item.id), caption.c_str()));
    }
    // The menu closes when the user clicks elsewhere only if its owner is in front.
    ::SetForegroundWindow(owner);
    const int chosen = static_cast<int>(::TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN |
                                                                         TPM_TOPALIGN,
                                                         screen.x, screen.y, 0, owner, nullptr));
    ::PostMessageW(owner, WM_NULL, 0, 0);
    return chosen;
}

}  // namespace tolvaro::ui
