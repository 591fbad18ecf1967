#include "shell/startup.h"

#include <windows.h>
#include <commctrl.h>

#include "dialogs/dialogs.h"
#include "main_window/main_window.h"
#include "shell/dispatch.h"
#include "shell/shortcut_installer.h"

namespace tolvaro::shell {
namespace {

class Win32StartActions final : public IStartActions {
public:
    void InstallStartMenuShortcut() override { shell::InstallStartMenuShortcut(); }
    void InstallDesktopShortcut() override { shell::InstallDesktopShortcut(); }
    void ShowCredits() override { dialogs::ShowCredits(); }
    void ShowAbout() override { dialogs::ShowAbout(); }
    void ShowMainWindow() override { shell::ShowMainWindow(); }
};

}  // namespace

void EnableCommonControls() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
}

void ShowMainWindow() {
    EnableCommonControls();
    main_window::ShowNetTweak();
}

void StartUp() {
    Win32StartActions actions;
    const wchar_t* line = ::GetCommandLineW();
    DispatchCommandLine(line ? line : L"", actions);
}

}  // namespace tolvaro::shell
