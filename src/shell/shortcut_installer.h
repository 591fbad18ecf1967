#pragma once

namespace tolvaro::shell {

// "/link": the shortcut in the maker's Start-menu folder.
void InstallStartMenuShortcut();
// "/linkdesk": the shortcut on the desktop.
void InstallDesktopShortcut();

}  // namespace tolvaro::shell
