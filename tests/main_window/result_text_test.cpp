/*
 * Checks the wording that ResultMessage and SnapshotQuestion produce, with no window or real tool
 * involved. Each test builds a RunReport by hand from step outcomes and compares the text made
 * from it, whole or in parts, so a change of wording, punctuation or line breaks in that text
 * shows up here. Command and Stop shorten the two commonest kinds of step.
 */
#include "main_window/result_text.h"

#include <gtest/gtest.h>

namespace tolvaro::main_window {
namespace {

using engine::RunReport;
using engine::StepKind;
using engine::StepOutcome;
using engine::StepResult;

// With the defaults this is a step that succeeded, so a row spells out a result and code only
// where they matter to its text.
StepOutcome Command(const wchar_t* line, StepResult result = StepResult::Done, std::uint32_t code = 0) {
    return {StepKind::Command, line, result, code};
}
StepOutcome Stop(const wchar_t* name, StepResult result = StepResult::Done, std::uint32_t code = 0) {
    return {StepKind::StopService, name, result, code};
}

TEST(ResultMessage, AccountsForFailedStepsBelowTheCommandsMessage) {
    struct Case {
        const char* what;
        RunReport report;
        bool elevated;
        std::wstring expected;
    };
    // Skipped steps leave the total: with one tool missing, one exit code 7 and one success, three
    // steps read "1 of 2 steps failed". The second and fifth rows differ by one step: Netman
    // already being in the wanted state is enough for a plain "Done", while without it nothing
    // could run and the text says so.
    const Case cases[] = {
        {"a clean run", {{Command(L"netsh rpc reset"), Stop(L"Netman")}}, true, L"Done"},
        {"only steps this Windows lacks",
         {{Command(L"proxycfg -d", StepResult::ToolMissing, 2), Stop(L"Messenger", StepResult::NotInstalled, 1060),
           Stop(L"Netman", StepResult::AlreadyInState, 1062)}},
         false, L"Done"},
        {"one tool failed, absent ones counted apart",
         {{Command(L"proxycfg -d", StepResult::ToolMissing, 2), Command(L"netsh winsock reset", StepResult::ExitCode, 7),
           Command(L"netsh rpc reset")}},
         true,
         L"Done\n\n1 of 2 steps failed:\n- netsh winsock reset: exit code 7\n1 step skipped: not on this Windows."},
        {"refused without administrator rights",
         {{Stop(L"Netman", StepResult::AccessDenied, 5),
           {StepKind::StartService, L"Netman", StepResult::AccessDenied, 5}}},
         false,
         L"Done\n\n2 of 2 steps failed:\n- stop Netman: access denied\n- start Netman: access denied\n\n"
         L"Windows refused the changes: Tolvaro must be run as administrator."},
        {"no step could run at all: not a success",
         {{Command(L"proxycfg -d", StepResult::ToolMissing, 2), Stop(L"Messenger", StepResult::NotInstalled, 1060)}},
         false, L"Done\n\n2 steps skipped: not on this Windows.\nNothing was changed."},
        {"some skipped, the rest fine",
         {{Command(L"proxycfg -d", StepResult::ToolMissing, 2), Command(L"netsh rpc reset"), Stop(L"Netman")}},
         true, L"Done"},
        {"a disabled service",
         {{{StepKind::StartService, L"TapiSrv", StepResult::Disabled, 1058}, Stop(L"Netman")}},
         true, L"Done\n\n1 of 2 steps failed:\n- start TapiSrv: disabled"},
        {"one step of one",
         {{{StepKind::Snapshot, L"ipconfig /all", StepResult::TimedOut, 0}}},
         true, L"Done\n\n1 of 1 step failed:\n- saving ipconfig /all: timed out"},
    };
    for (const auto& c : cases) EXPECT_EQ(ResultMessage(L"Done", c.report, c.elevated), c.expected) << c.what;
}

TEST(ResultMessage, NamesTheFirstFewFailuresAndSumsUpTheRest) {
    RunReport report;
    // Eight failures and one success make "8 of 9". The last check wants "3 more", so together
    // with the count of named lines it holds only while kFailuresNamed is 5.
    for (int i = 0; i < 8; ++i) report.steps.push_back(Stop(L"Svc", StepResult::AccessDenied, 5));
    report.steps.push_back(Command(L"netsh rpc reset"));
    const std::wstring text = ResultMessage(L"Done", report, true);
    EXPECT_NE(text.find(L"8 of 9 steps failed:"), std::wstring::npos) << text;
    std::size_t named = 0;
    // Searching again from pos + 1 moves past the match just counted; from pos it would find the
    // same one forever.
    for (auto pos = text.find(L"- stop Svc"); pos != std::wstring::npos; pos = text.find(L"- stop Svc", pos + 1)) ++named;
    EXPECT_EQ(named, kFailuresNamed);
    EXPECT_NE(text.find(L"\n- and 3 more."), std::wstring::npos) << text;
}

TEST(ResultMessage, ARunStoppedBeforeTheFirstResetSaysSoAndThatNothingChanged) {
    // The flag after the steps marks the run as stopped. The "Done" passed in must then not appear
    // at all.
    RunReport report{{{StepKind::Snapshot, L"ipconfig /all", StepResult::TimedOut, 0}}, true};
    EXPECT_EQ(ResultMessage(L"Done", report, true),
              L"Reset stopped before it began: the current network settings could not be saved. Nothing was changed.");
    // The reason is passed without a full stop, because the question adds its own after it.
    EXPECT_EQ(SnapshotQuestion(L"ipconfig wrote nothing"),
              L"The current network settings could not be saved to GlobalSettings.txt: ipconfig wrote nothing.\n\n"
              L"Reset anyway? Without the saved file, the old settings cannot be looked up afterwards.");
}

}  // namespace
}  // namespace tolvaro::main_window
