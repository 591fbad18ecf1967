#pragma once
#include <windows.h>

namespace tolvaro::win32 {

// Waits for the object while still answering paint and sent messages, so the
// windows repaint and the system's hung-window probe gets its answer. Input
// stays queued until the wait ends. Returns WAIT_OBJECT_0 or WAIT_TIMEOUT.
DWORD WaitKeepingWindowsAlive(HANDLE object, DWORD timeoutMs);

// What the message loop does with a message before it dispatches it (the
// windows' keys: Enter, Esc, Tab and the dialog keys); true when it used it.
using MessageFilter = bool (*)(MSG& message);

// Handles every pending message as the message loop does, through the filter
// first. It stops at WM_QUIT, which it leaves undispatched: then it returns
// false with the quit's exit code.
bool DispatchPendingMessages(MessageFilter filter, int& quitCode);

}  // namespace tolvaro::win32
