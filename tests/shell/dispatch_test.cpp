/*
 * Checks that a command line leads to one start action and a matching exit code, without carrying
 * the action out. The tests hand lines to DispatchCommandLine together with a RecordingActions,
 * which notes the calls and returns a result chosen by the test. Tables of fixed lines pin down
 * the edges, and seeded random lines from CommandLineMaker cover the breadth. ArgumentText, which
 * cuts off the program path, is also tested by itself.
 */
#include "shell/dispatch.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "command_line_maker.h"

namespace tolvaro::shell {
namespace {

// Records the actions asked for; each succeeds or fails as the test says.
class RecordingActions final : public IStartActions {
public:
    explicit RecordingActions(bool succeed = true) : succeed_(succeed) {}
    // A list and not just the last action, so that a second call, or none at all, fails the
    // comparison.
    std::vector<StartAction> done;

    bool InstallStartMenuShortcut() override { return Note(StartAction::StartMenuShortcut); }
    bool InstallDesktopShortcut() override { return Note(StartAction::DesktopShortcut); }
    bool ShowCredits() override { return Note(StartAction::Credits); }
    bool ShowAbout() override { return Note(StartAction::About); }
    bool ShowMainWindow() override { return Note(StartAction::MainWindow); }

private:
    // Notes the action before giving the result, so a failing action still counts as asked for.
    bool Note(StartAction action) {
        done.push_back(action);
        return succeed_;
    }
    bool succeed_;
};

// For failure messages only: random lines can hold foreign letters and run to tens of thousands of
// characters. Anything outside ASCII becomes '?', and the text is cut at 80.
std::string Narrow(const std::wstring& text) {
    std::string narrow;
    for (wchar_t c : text) narrow += c < 0x80 ? static_cast<char>(c) : '?';
    return narrow.size() > 80 ? narrow.substr(0, 80) + "..." : narrow;
}

TEST(Dispatch, ArgumentTextFollowsTheProgramPath) {
    struct Case { const wchar_t* line; const wchar_t* argument; };
    // A quoted path ends at its closing quote, so "/matz" needs no blank before it. Blanks around
    // the argument go while those inside stay, and an unclosed quote takes the rest of the line as
    // path, leaving no argument.
    const Case cases[] = {
        {L"", L""},
        {L"Tolvaro.exe", L""},
        {L"C:\\Tools\\Tolvaro.exe /link", L"/link"},
        {L"\"C:\\Program Files\\Tolvaro\\Tolvaro.exe\" /about", L"/about"},
        {L"\"C:\\Program Files\\Tolvaro\\Tolvaro.exe\"/matz", L"/matz"},
        {L"\"C:\\Program Files\\Tolvaro\\Tolvaro.exe\"   /linkdesk \t", L"/linkdesk"},
        {L"Tolvaro.exe /link extra", L"/link extra"},
        {L"\"C:\\unclosed quote /link", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(ArgumentText(c.line), c.argument) << c.line;
}

// Whole, exact and case-sensitive: one action for each command line, and an
// exit code that tells whether it was done.
TEST(Dispatch, EachCommandLineAsksForExactlyOneActionAndItsCodeSaysWhetherItWasDone) {
    using A = StartAction;
    struct Case { const wchar_t* line; A action; };
    // Near misses open the main window and are not errors. In "Tolvaro.exe/LINKDESK" no blank ends
    // the unquoted path, so there is no argument at all.
    const Case cases[] = {
        {L"\"C:\\Program Files\\Tolvaro\\Tolvaro.exe\"", A::MainWindow},
        {L"Tolvaro.exe   ", A::MainWindow},
        {L"Tolvaro.exe /link", A::StartMenuShortcut},
        {L"\"C:\\Tol varo\\Tolvaro.exe\"   /link  ", A::StartMenuShortcut},
        {L"Tolvaro.exe\t/linkdesk\t", A::DesktopShortcut},
        {L"Tolvaro.exe /matz", A::Credits},
        {L"Tolvaro.exe /about", A::About},
        {L"Tolvaro.exe /LINK", A::MainWindow},
        {L"Tolvaro.exe /LinkDesk", A::MainWindow},
        {L"Tolvaro.exe /ABOUT", A::MainWindow},
        {L"Tolvaro.exe /link extra", A::MainWindow},
        {L"Tolvaro.exe  /linkdesk now  ", A::MainWindow},
        {L"Tolvaro.exe/LINKDESK", A::MainWindow},
        {L"Tolvaro.exe /linkdesks", A::MainWindow},
        {L"Tolvaro.exe /linkdes", A::MainWindow},
        {L"Tolvaro.exe \"/link\"", A::MainWindow},
        {L"Tolvaro.exe link", A::MainWindow},
        {L"Tolvaro.exe /reset", A::MainWindow},
    };
    for (const auto& c : cases) {
        const bool shortcut = c.action == A::StartMenuShortcut || c.action == A::DesktopShortcut;
        // The expected list is the same for both results: a shortcut that fails must not be
        // followed by the main window.
        for (const bool succeed : {true, false}) {
            RecordingActions actions(succeed);
            const int code = DispatchCommandLine(c.line, actions);
            EXPECT_EQ(actions.done, std::vector<A>{c.action}) << Narrow(c.line);
            // The code for a failure depends on the kind of action: a shortcut not written, or a
            // window not shown.
            const int failed = shortcut ? kExitShortcutNotWritten : kExitNoWindow;
            EXPECT_EQ(code, succeed ? 0 : failed) << Narrow(c.line);
        }
    }
}

TEST(Dispatch, OfThousandsOfCommandLinesOnlyTheFourExactSwitchesAct) {
    // The fixed seed repeats the same lines on each run, so a failure can be reproduced.
    CommandLineMaker maker(20261218);
    // Indexed by the value of StartAction, so the five actions must keep the values 0 to 4; a
    // sixth would need a larger array.
    std::array<int, 5> seen{};
    for (int i = 0; i < 4000; ++i) {
        const auto made = maker.Next();
        RecordingActions actions;
        EXPECT_NO_THROW(DispatchCommandLine(made.line, actions)) << Narrow(made.line);
        ASSERT_EQ(actions.done, std::vector<StartAction>{made.action}) << Narrow(made.line);
        ++seen[static_cast<int>(made.action)];
    }
    // About a third of the lines are exact switches, so each of the four should come up some 333
    // times (4000 / 3 / 4); 100 leaves ample room for chance.
    for (int count : seen) EXPECT_GT(count, 100);  // every action was met
}

}  // namespace
}  // namespace tolvaro::shell
