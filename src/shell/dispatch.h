#pragma once
#include <string>
#include <string_view>

namespace tolvaro::shell {

// What one run of the program does, decided by its argument text.
enum class StartAction { StartMenuShortcut, DesktopShortcut, Credits, About, MainWindow };

// The text after the program's path (quoted or not) in a whole command line,
// without the blanks around it: a shortcut's "Tolvaro.exe  /link " still means "/link".
std::wstring ArgumentText(std::wstring_view commandLine);

// Whole, exact, case-sensitive comparison; the first row that matches wins.
StartAction ChooseAction(std::wstring_view argumentText);

// Each is true when it did what it is for: the shortcut written, the window open.
class IStartActions {
public:
    virtual ~IStartActions() = default;
    virtual bool InstallStartMenuShortcut() = 0;
    virtual bool InstallDesktopShortcut() = 0;
    virtual bool ShowCredits() = 0;
    virtual bool ShowAbout() = 0;
    virtual bool ShowMainWindow() = 0;
};

// The process's exit code when its start fails. Nothing is shown either way,
// but a setup script that writes the shortcut can tell it was not written.
inline constexpr int kExitShortcutNotWritten = 1;
inline constexpr int kExitNoWindow = 2;

// Performs the one action the command line asks for; 0 when it succeeded,
// otherwise the exit code that says what failed.
int DispatchCommandLine(std::wstring_view commandLine, IStartActions& actions);

}  // namespace tolvaro::shell
