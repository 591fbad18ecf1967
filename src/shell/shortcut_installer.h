#pragma once
// The shortcut switches: write the program's shortcut and open no window. The
// writing counts as done only when every step succeeded; a failed step leaves
// a line in the debugger output. Each folder below the user's known folder is
// made or opened without following a link, and held; a folder that is a link
// or leads elsewhere stops the writing before anything is written.
#include <string>
#include <string_view>

#include "shell/shortcut_paths.h"

namespace tolvaro::shell {

// The current user's special folder (2: Start-menu programs, 16: desktop), without
// a trailing backslash; the empty text when the system cannot say.
std::wstring GetSpecialFolder(int folderId);
// Writes the program's shortcut into the folder `below` (folders apart by
// backslashes, made where missing; empty: the known folder itself) of the
// known folder, into a file made new at its name after what stood there was
// removed (a link, never what it points to); true when it was saved with all
// its properties.
bool WriteProgramShortcut(const std::wstring& knownFolder, std::wstring_view below);

// "/link": the shortcut in the maker's Start-menu folder; true when written.
bool InstallStartMenuShortcut();
// "/linkdesk": the shortcut on the desktop; true when written.
bool InstallDesktopShortcut();

}  // namespace tolvaro::shell
