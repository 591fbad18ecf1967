#pragma once
// The shortcut switches: write the program's shortcut and open no window. Each
// step runs even when one before it failed, and the writing counts as done only
// when every step succeeded; a failed step leaves a line in the debugger output.
#include <string>

#include "shell/shortcut_paths.h"

namespace tolvaro::shell {

// The current user's special folder (2: Start-menu programs, 16: desktop), without
// a trailing backslash; the empty text when the system cannot say.
std::wstring GetSpecialFolder(int folderId);
// Makes the folder (its last component only) unless a file of that name is in
// the way; true when the folder is there.
bool EnsureFolder(const std::wstring& path);
// Writes the program's shortcut into the folder, given without a trailing
// backslash; true when it was saved with all its properties.
bool CreateProgramShortcut(const std::wstring& folder);

// "/link": the shortcut in the maker's Start-menu folder; true when written.
bool InstallStartMenuShortcut();
// "/linkdesk": the shortcut on the desktop; true when written.
bool InstallDesktopShortcut();

}  // namespace tolvaro::shell
