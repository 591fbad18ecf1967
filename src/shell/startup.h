#pragma once

namespace tolvaro::shell {

// Performs what the command line asks for; 0 when it was done, otherwise the
// code the process ends with at once (see dispatch.h).
int StartUp();
// True when the main window is open.
bool ShowMainWindow();

}  // namespace tolvaro::shell
