/*
 * Two message pumps for a window's thread. One sleeps until the object is signalled or messages
 * arrive, handles those and sleeps again for whatever is left of the timeout; the other drains the
 * queue and returns without waiting.
 */
#include "platform/win32/wait.h"

namespace tolvaro::win32 {

DWORD WaitKeepingWindowsAlive(HANDLE object, DWORD timeoutMs) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        DWORD remaining = INFINITE;
        if (timeoutMs != INFINITE) {
            // Unsigned subtraction survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 gives
            // 32 ms.
            const DWORD elapsed = ::GetTickCount() - start;
            if (elapsed >= timeoutMs) return WAIT_TIMEOUT;
            remaining = timeoutMs - elapsed;
        }
        const DWORD woke =
            ::MsgWaitForMultipleObjects(1, &object, FALSE, remaining, QS_PAINT | QS_SENDMESSAGE);
        if (woke == WAIT_OBJECT_0 || woke == WAIT_TIMEOUT) return woke;
        // One past the object means messages; an abandoned mutex also ends here as WAIT_FAILED.
        if (woke != WAIT_OBJECT_0 + 1) return WAIT_FAILED;
        MSG msg;
        // PM_QS_SENDMESSAGE delivers the sent messages inside PeekMessage itself.
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT | PM_QS_SENDMESSAGE))
            ::DispatchMessageW(&msg);
    }
}

bool DispatchPendingMessages(MessageFilter filter, int& quitCode) {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            quitCode = static_cast<int>(msg.wParam);
            return false;
        }
        if (filter && filter(msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return true;
}

}  // namespace tolvaro::win32
