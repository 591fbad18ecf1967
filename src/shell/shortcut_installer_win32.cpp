#include "shell/shortcut_installer.h"

namespace tolvaro::shell {

void InstallStartMenuShortcut() {}
void InstallDesktopShortcut() {}

}  // namespace tolvaro::shell
