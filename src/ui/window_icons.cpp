#include "ui/window_icons.h"

#include "platform/win32/debug_log.h"
#include "platform/win32/product_identity_win32.h"
#include "ui/dpi.h"

namespace tolvaro::ui {

void SetWindowIcons(HWND window, const wchar_t* group, bool includeTopOwner) {
    const HWND topOwner = includeTopOwner ? TopOwnerWindow(window) : nullptr;
    // Both sizes at the window's DPI, or neither.
    const int dpi = WindowDpi(window);
    const HICON large = LoadIconResource(group, false, dpi), smallIcon = LoadIconResource(group, true, dpi);
    if (!large || !smallIcon) return;
    SendWindowIcons(window, large, smallIcon);
    if (includeTopOwner && topOwner) SendWindowIcons(topOwner, large, smallIcon);
}

bool SetClassSmallIcon(HWND window, const wchar_t* group) {
    const HICON icon = LoadIconResource(group, true, WindowDpi(window));
    if (!icon) return false;
    ::SetClassLongPtrW(window, GCLP_HICONSM, reinterpret_cast<LONG_PTR>(icon));
    return true;
}

HICON LoadIconResource(const wchar_t* group, bool smallSize, int dpi) {
    // The group holds several sizes: the system picks the one nearest, and scales only when none is.
    // Icons are square: one metric, each query of which costs a round trip to
    // the window system under Wine.
    const int width = SystemMetricForDpi(smallSize ? SM_CXSMICON : SM_CXICON, dpi);
    const int height = width;
    // Shared: the system keeps one icon per group and size for the life of the
    // process, so the windows never have to destroy the ones they are given.
    const auto icon =
        static_cast<HICON>(::LoadImageW(win32::ModuleInstance(), group, IMAGE_ICON, width, height, LR_SHARED));
    if (!icon) TOLVARO_LOG_ERROR(L"LoadImageW icon " + std::wstring(group), ::GetLastError());
    return icon;
}

HWND TopOwnerWindow(HWND window) {
    HWND current = window;
    while (const HWND owner = ::GetWindow(current, GW_OWNER)) current = owner;
    return current;
}

void SendWindowIcons(HWND window, HICON large, HICON smallIcon) {
    // The answers, the icons the window had before, are not ours to destroy.
    ::SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large));
    ::SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
}

}  // namespace tolvaro::ui
