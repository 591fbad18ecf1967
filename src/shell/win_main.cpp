#include <windows.h>

#include "shell/startup.h"
#include "ui/window_registry.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    tolvaro::shell::StartUp();
    return tolvaro::ui::RunMessageLoop();
}
