#include <windows.h>

#include "platform/win32/startup_marks.h"
#include "platform/win32/system_library.h"
#include "shell/startup.h"
#include "ui/window_registry.h"

// Before anything can load a DLL by name, since the program's folder may be
// Downloads: a constructor that runs ahead of the others, among them the
// stack protector's (platform/win32/stack_guard.cpp), whose random source may
// load a DLL, whose own imports would be searched for beside the exe. Then
// the loader's own policy, where Windows has it, for what the search leaves.
__attribute__((constructor(101))) static void NarrowTheDllSearch() {
    tolvaro::win32::RestrictDllSearchToSystemFolder();
    tolvaro::win32::RestrictImageLoads();
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    TOLVARO_MARK(L"wWinMain");
    // A start that failed ends the process with its code; otherwise the
    // windows run until the last one closes (at once after a shortcut switch).
    if (const int failed = tolvaro::shell::StartUp()) return failed;
    return tolvaro::ui::RunMessageLoop();
}
