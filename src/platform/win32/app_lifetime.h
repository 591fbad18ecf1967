#pragma once

namespace tolvaro::win32 {

// The process lives while at least one of its windows is open.
void WindowOpened();
void WindowClosed();  // posts the quit when the last one closes
int RunMessageLoop();  // returns at once when no window was opened

}  // namespace tolvaro::win32
