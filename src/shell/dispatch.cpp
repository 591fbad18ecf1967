/*
 * Turns a whole command line into one action and an exit code. ArgumentText cuts off the program's
 * path, ChooseAction looks up what remains in a table of switches, and DispatchCommandLine calls
 * the matching method of the actions object, then maps its true or false to 0 or to the code for
 * that kind of failure.
 */
#include "shell/dispatch.h"

#include <array>
#include <utility>

namespace tolvaro::shell {
namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

}  // namespace

std::wstring ArgumentText(std::wstring_view line) {
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    // The program's path, by the rule Windows itself uses for the first argument.
    if (i < line.size() && line[i] == L'"') {
        const auto close = line.find(L'"', i + 1);
        // Without a closing quote the whole line counts as the path, so no argument is left and
        // the main window opens.
        i = close == std::wstring_view::npos ? line.size() : close + 1;
    } else {
        while (i < line.size() && !IsBlank(line[i])) ++i;
    }
    std::wstring_view rest = line.substr(i);
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
    return std::wstring(rest);
}

StartAction ChooseAction(std::wstring_view argumentText) {
    static constexpr std::array<std::pair<std::wstring_view, StartAction>, 4> kSwitches{{
        {L"/link", StartAction::StartMenuShortcut},
        {L"/linkdesk", StartAction::DesktopShortcut},
        {L"/matz", StartAction::Credits},
        {L"/about", StartAction::About},
    }};
    // Text that matches no row, such as "/link x" or "/LINK", opens the main window.
    for (const auto& [text, action] : kSwitches)
        if (argumentText == text) return action;
    return StartAction::MainWindow;
}

int DispatchCommandLine(std::wstring_view commandLine, IStartActions& actions) {
    const auto shortcut = [](bool written) { return written ? 0 : kExitShortcutNotWritten; };
    const auto window = [](bool open) { return open ? 0 : kExitNoWindow; };
    switch (ChooseAction(ArgumentText(commandLine))) {
        case StartAction::StartMenuShortcut: return shortcut(actions.InstallStartMenuShortcut());
        case StartAction::DesktopShortcut: return shortcut(actions.InstallDesktopShortcut());
        case StartAction::Credits: return window(actions.ShowCredits());
        case StartAction::About: return window(actions.ShowAbout());
        case StartAction::MainWindow: return window(actions.ShowMainWindow());
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return window(false);
}

}  // namespace tolvaro::shell
