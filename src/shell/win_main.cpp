#include <windows.h>

#include "platform/win32/system_library.h"
#include "shell/startup.h"
#include "ui/window_registry.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Before anything can load a DLL by name: the program's folder may be Downloads.
    tolvaro::win32::RestrictDllSearchToSystemFolder();
    // A start that failed ends the process with its code; otherwise the
    // windows run until the last one closes (at once after a shortcut switch).
    if (const int failed = tolvaro::shell::StartUp()) return failed;
    return tolvaro::ui::RunMessageLoop();
}
