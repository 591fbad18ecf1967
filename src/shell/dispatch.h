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

class IStartActions {
public:
    virtual ~IStartActions() = default;
    virtual void InstallStartMenuShortcut() = 0;
    virtual void InstallDesktopShortcut() = 0;
    virtual void ShowCredits() = 0;
    virtual void ShowAbout() = 0;
    virtual void ShowMainWindow() = 0;
};

void DispatchCommandLine(std::wstring_view commandLine, IStartActions& actions);

}  // namespace tolvaro::shell
