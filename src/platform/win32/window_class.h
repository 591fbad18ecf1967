#pragma once
#include <windows.h>

#include "platform/win32/product_identity_win32.h"

namespace tolvaro::win32 {

// Registers a window class of this module with the arrow cursor and no
// background brush (the windows paint their own). Repeated calls are harmless.
inline void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, UINT style = 0) {
    WNDCLASSEXW wc{sizeof wc};
    wc.style = style;
    wc.lpfnWndProc = procedure;
    wc.hInstance = ModuleInstance();
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    ::RegisterClassExW(&wc);
}

}  // namespace tolvaro::win32
