#pragma once
#include <windows.h>

namespace tolvaro::win32 {

// Waits for the object while still answering paint and sent messages, so the
// windows repaint and the system's hung-window probe gets its answer. Input
// stays queued until the wait ends. Returns WAIT_OBJECT_0 or WAIT_TIMEOUT.
DWORD WaitKeepingWindowsAlive(HANDLE object, DWORD timeoutMs);

}  // namespace tolvaro::win32
