#include "platform/win32/app_lifetime.h"

#include <windows.h>

namespace tolvaro::win32 {
namespace {
int openWindows = 0;
}

void WindowOpened() { ++openWindows; }

void WindowClosed() {
    if (--openWindows <= 0) ::PostQuitMessage(0);
}

int RunMessageLoop() {
    if (openWindows <= 0) return 0;
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Tab order between the buttons of the windows, which are not dialogs.
        HWND top = ::GetAncestor(msg.hwnd, GA_ROOT);
        if (top && ::IsDialogMessageW(top, &msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace tolvaro::win32
