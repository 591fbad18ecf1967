// The yardsticks for Tolvaro's start-up: the least a Win32 program does to
// show a window, built the same way (static, stripped, Unicode, GUI). Built
// twice: plain, and with Tolvaro's manifest (common controls 6, DPI
// awareness), setting the common controls up as Tolvaro does before its
// first window (STARTUP_COMMON_CONTROLS).
#include <windows.h>
#ifdef STARTUP_COMMON_CONTROLS
#include <commctrl.h>
#endif

#include "platform/win32/startup_marks.h"

namespace {
LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}
}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    TOLVARO_MARK(L"wWinMain");
#ifdef STARTUP_COMMON_CONTROLS
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&classes);
    TOLVARO_MARK(L"InitCommonControlsEx");
#endif
    WNDCLASSEXW wc{sizeof wc};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = L"StartupMinimal";
    ::RegisterClassExW(&wc);
    HWND hwnd = ::CreateWindowExW(0, wc.lpszClassName, L"Startup Minimal", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 502, 304, nullptr, nullptr, instance, nullptr);
    TOLVARO_MARK(L"window created");
    ::ShowWindow(hwnd, SW_SHOWNORMAL);
    TOLVARO_MARK(L"ShowWindow");
    ::UpdateWindow(hwnd);
    TOLVARO_MARK(L"UpdateWindow");
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}
