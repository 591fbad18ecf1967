#pragma once
// An elevated program that opens a page or a document through its own shell
// starts the browser or the editor elevated too, and with them whatever the
// user's handler for that kind of address is. The desktop's shell (Explorer)
// runs with the user's own rights: it is asked to do the opening instead.
#include <windows.h>

#include <string>

namespace tolvaro::win32 {

// Whether this process runs with a token raised above the user's (UAC).
bool ProcessIsElevated();

// The rights of the desktop's shell beside this process's: Fewer when this
// process is elevated and the process of the desktop's window, as the shell's
// windows name it, is not; Same otherwise (under
// Wine 8 every process is elevated, the desktop's too: measured); Unknown
// when the shell has no desktop or its process cannot be asked.
enum class DesktopRights { Fewer, Same, Unknown };
DesktopRights DesktopShellRights();

// Has the desktop's shell open the file (or address) with the verb "open",
// the parameters and the folder, shown as `show` says. True when the shell
// took it; false when there is no desktop shell to ask or a step failed
// (each failure goes to the debug output).
bool OpenThroughDesktopShell(const std::wstring& file, const std::wstring& parameters, const std::wstring& directory,
                             int show);

}  // namespace tolvaro::win32
