/*
 * Keeps the list of open designed windows and runs the message loop for as long as one is left.
 * Taking the last entry out posts the quit message, which ends RunMessageLoop. On the way each
 * message passes through TranslateWindowKeys, where the window's own keys come before the system's
 * dialog keys, and only what neither uses is dispatched.
 */
#include "ui/window_registry.h"

#include <algorithm>
#include <vector>

#include "ui/designed_window.h"

namespace tolvaro::ui {
namespace {

std::vector<DesignedWindow*>& OpenWindows() {
    static std::vector<DesignedWindow*> open;
    return open;
}

DesignedWindow* OpenWindowOf(HWND hwnd) {
    // A key message is addressed to the control with the focus, so its root window is what gets
    // compared with the list.
    const HWND top = hwnd ? ::GetAncestor(hwnd, GA_ROOT) : nullptr;
    if (!top) return nullptr;
    for (DesignedWindow* window : OpenWindows())
        if (window->hwnd() == top) return window;
    return nullptr;
}

}  // namespace

void WindowOpened(DesignedWindow& window) {
    auto& open = OpenWindows();
    if (std::find(open.begin(), open.end(), &window) == open.end()) open.push_back(&window);
}

void WindowClosed(DesignedWindow& window) {
    auto& open = OpenWindows();
    open.erase(std::remove(open.begin(), open.end(), &window), open.end());
    if (open.empty()) ::PostQuitMessage(0);
}

int OpenWindowCount() { return static_cast<int>(OpenWindows().size()); }

bool TranslateWindowKeys(MSG& message) {
    if (DesignedWindow* window = OpenWindowOf(message.hwnd); window && window->TranslateKeys(message)) return true;
    // The other dialog keys: arrows between the buttons, access keys.
    const HWND top = message.hwnd ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    return top && ::IsDialogMessageW(top, &message);
}

int RunMessageLoop() {
    if (OpenWindowCount() == 0) return 0;
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (TranslateWindowKeys(message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace tolvaro::ui
