#include "shell/startup.h"

#include <windows.h>

#include "dialogs/dialogs.h"
#include "main_window/main_window.h"
#include "platform/win32/debug_log.h"
#include "platform/win32/door.h"
#include "shell/dispatch.h"
#include "shell/shortcut_installer.h"
#include "ui/common_controls.h"
#include "ui/window_registry.h"

namespace tolvaro::shell {
namespace {

// A window switch counts as done when its window is open: it is the first of the run.
bool AWindowIsOpen() { return ui::OpenWindowCount() > 0; }

class Win32StartActions final : public IStartActions {
public:
    // Without shell:: the name would find this method and call itself forever.
    bool InstallStartMenuShortcut() override { return shell::InstallStartMenuShortcut(); }
    bool InstallDesktopShortcut() override { return shell::InstallDesktopShortcut(); }
    bool ShowCredits() override {
        dialogs::ShowCredits();
        return AWindowIsOpen();
    }
    bool ShowAbout() override {
        dialogs::ShowAbout();
        return AWindowIsOpen();
    }
    bool ShowMainWindow() override { return shell::ShowMainWindow(); }
};

}  // namespace

bool ShowMainWindow() {
    ui::EnableCommonControls();
    main_window::ShowNetTweak();
    return AWindowIsOpen();
}

int StartUp() {
    // Taken now, before anything is written there or shown: where the program's folder is.
    win32::ProgramFolder();
    Win32StartActions actions;
    const wchar_t* line = ::GetCommandLineW();
    return DispatchCommandLine(line ? line : L"", actions);
}

}  // namespace tolvaro::shell
