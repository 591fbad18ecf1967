#include <windows.h>

#include "platform/win32/app_lifetime.h"
#include "shell/startup.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    tolvaro::shell::StartUp();
    return tolvaro::win32::RunMessageLoop();
}
