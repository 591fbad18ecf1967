#pragma once
// The shortcut switches: write the program's shortcut and open no window.
#include <string>

#include "shell/shortcut_paths.h"

namespace tolvaro::shell {

// The current user's special folder (2: Start-menu programs, 16: desktop), without
// a trailing backslash; the empty text when the system cannot say.
std::wstring GetSpecialFolder(int folderId);
// Makes the folder (its last component only) unless a file of that name is in the way.
void EnsureFolder(const std::wstring& path);
// Writes the program's shortcut into the folder, given without a trailing backslash.
void CreateProgramShortcut(const std::wstring& folder);

// "/link": the shortcut in the maker's Start-menu folder.
void InstallStartMenuShortcut();
// "/linkdesk": the shortcut on the desktop.
void InstallDesktopShortcut();

}  // namespace tolvaro::shell
