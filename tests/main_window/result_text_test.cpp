/*
 * Checks the wording of the message shown after a run, with reports built in memory, so no tool or
 * service is touched. Short reports are written out by hand. Longer ones follow the engine's own
 * command and service lists: each step starts as done, and a map keyed by step label gives chosen
 * steps another outcome. ResultMessage then turns the first line, the report and the elevation
 * flag into the full text, which is mostly compared whole, so order, counts, plurals and line
 * breaks all matter.
 */
#include "main_window/result_text.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "engine/lists.h"

namespace tolvaro::main_window {
namespace {

using engine::RunReport;
using engine::StepKind;
using engine::StepOutcome;
using engine::StepResult;

// A command's label is its whole command line. The code shows up in the message for an ExitCode
// result, as in "exit code 7".
StepOutcome Command(const wchar_t* line, StepResult result = StepResult::Done, std::uint32_t code = 0) {
    return {StepKind::Command, line, result, code};
}
// Takes the bare service name; the "stop " seen in the messages comes from the step's kind.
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
    // ToolMissing and NotInstalled count as skipped, AlreadyInState as neither skipped nor failed.
    // Skips are mentioned when some step failed or when every step was skipped; otherwise the
    // first line stands alone. The noun follows the total, not the failures: "1 of 2 steps" but "1
    // of 1 step". The administrator hint is expected where access was denied to a program that was
    // not elevated.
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
         L"Done\n\n1 of 3 steps failed:\n- netsh winsock reset: exit code 7\n1 of 3 skipped: not on this Windows."},
        {"refused without administrator rights",
         {{Stop(L"Netman", StepResult::AccessDenied, 5),
           {StepKind::StartService, L"Netman", StepResult::AccessDenied, 5}}},
         false,
         L"Done\n\n2 of 2 steps failed:\n- stop Netman: access denied\n- start Netman: access denied\n\n"
         L"Windows refused the changes: Tolvaro must be run as administrator."},
        {"no step could run at all: not a success",
         {{Command(L"proxycfg -d", StepResult::ToolMissing, 2), Stop(L"Messenger", StepResult::NotInstalled, 1060)}},
         false, L"Done\n\n2 of 2 steps skipped: not on this Windows.\nNothing was changed."},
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

// What the named steps met, by their labels ("netsh winsock reset", "start TapiSrv"); the rest is done.
using Met = std::map<std::wstring, std::pair<StepResult, std::uint32_t>>;

// Appends one step, done unless met holds its label. The key must match StepLabel exactly, prefix
// included ("stop ", "start ", "saving "); a misspelt key matches nothing and quietly leaves the
// step done. One key changes every step that shares its label.
void Add(RunReport& report, StepKind kind, const std::wstring& subject, const Met& met) {
    StepOutcome step{kind, subject, StepResult::Done, 0};
    if (const auto found = met.find(StepLabel(step)); found != met.end())
        std::tie(step.result, step.code) = found->second;
    report.steps.push_back(step);
}
// Ends up inside the log paths of the reset commands, which the expected texts below spell out in
// full.
const std::wstring kFolder = L"C:\\Tolvaro";
// The reset programme's steps: the snapshot, then its commands.
RunReport ResetRun(const Met& met) {
    // One snapshot and 31 commands make the 32 steps that the expected texts count.
    RunReport report;
    Add(report, StepKind::Snapshot, L"ipconfig /all", met);
    for (const auto& command : engine::BuildResetCommandList(kFolder)) Add(report, StepKind::Command, command, met);
    return report;
}
// The full programme's: its stops, its commands, its starts.
RunReport FullRun(const Met& met) {
    RunReport report;
    // One list serves both stops and starts, so each entry adds two steps to the total of 86.
    const auto services = engine::BuildFullServiceList();
    for (const auto& name : services) Add(report, StepKind::StopService, name, met);
    for (const auto& command : engine::BuildFullCommandList(kFolder)) Add(report, StepKind::Command, command, met);
    for (const auto& name : services) Add(report, StepKind::StartService, name, met);
    return report;
}

const std::wstring kResetDone = L"Windows Network Reset Tools done";
const std::wstring kFullDone = L"Success Executed all network reset command and services";
// The sentence sits directly under the first line, while the failures follow after a blank line.
// The argument names just the resets that ran without error; when both kinds failed, the sentence
// is left out altogether.
std::wstring Restart(const wchar_t* resets) {
    return std::wstring(L"\nWindows completes ") + resets +
           L" when it restarts: please restart your machine (logging off is not enough).";
}

// The counts are of all the programme's steps, the snapshot among them; the
// Winsock and IP resets that ran without error wait for a restart, and say so.
TEST(ResultMessage, TheResetAndFullProgrammesCountAllTheirStepsAndAskForTheRestartTheirResetsNeed) {
    const std::pair<StepResult, std::uint32_t> missing{StepResult::ToolMissing, 2}, failed{StepResult::ExitCode, 1};
    const Met winsockFailed{{L"proxycfg -d", missing}, {L"netsh winsock reset", failed},
                            {L"netsh winsock reset catalog", failed}};
    // The IP resets are picked by the engine's own classification rather than by name; four of the
    // commands match. The Winsock resets stay done, so the restart sentence names them alone.
    Met ipFailed{{L"proxycfg -d", missing}};
    for (const auto& command : engine::BuildResetCommandList(kFolder))
        if (engine::CompletedAtRestart(command) == engine::ResetAtRestart::Ip) ipFailed[command] = failed;
    // Messenger is listed once, so its stop and its start give the two skipped steps. Here
    // proxycfg is not in the map and therefore counts as done.
    Met fullResetsFailed{{L"stop Messenger", {StepResult::NotInstalled, 1060}},
                         {L"start Messenger", {StepResult::NotInstalled, 1060}}};
    for (const auto& command : engine::BuildFullCommandList(kFolder))
        if (engine::CompletedAtRestart(command) != engine::ResetAtRestart::None) fullResetsFailed[command] = failed;
    struct Case {
        const char* what;
        RunReport report;
        std::wstring expected;
    };
    // TapiSrv is in the service list twice, so its single map entry fails two start steps and the
    // same line appears twice. In the last case six resets fail: five are named and the sixth
    // becomes "and 1 more".
    const Case cases[] = {
        {"reset: all done but a tool this Windows lacks", ResetRun({{L"proxycfg -d", missing}}),
         kResetDone + Restart(L"the Winsock and IP resets")},
        {"reset: the snapshot failed, a tool skipped",
         ResetRun({{L"proxycfg -d", missing}, {L"saving ipconfig /all", {StepResult::TimedOut, 0}}}),
         kResetDone + Restart(L"the Winsock and IP resets") +
             L"\n\n1 of 32 steps failed:\n- saving ipconfig /all: timed out\n1 of 32 skipped: not on this Windows."},
        {"reset: the Winsock resets failed", ResetRun(winsockFailed),
         kResetDone + Restart(L"the IP reset") +
             L"\n\n2 of 32 steps failed:\n- netsh winsock reset: exit code 1\n- netsh winsock reset catalog: exit code 1"
             L"\n1 of 32 skipped: not on this Windows."},
        {"reset: the IP resets failed", ResetRun(ipFailed),
         kResetDone + Restart(L"the Winsock reset") +
             L"\n\n4 of 32 steps failed:\n- netsh int ip reset: exit code 1\n"
             L"- netsh interface ip reset \"C:\\Tolvaro\\RESETIP.LOG\": exit code 1\n"
             L"- netsh interface ipv4 reset: exit code 1\n- netsh interface ipv6 reset: exit code 1"
             L"\n1 of 32 skipped: not on this Windows."},
        {"full: a service that did not keep running, a tool skipped",
         FullRun({{L"proxycfg -d", missing}, {L"start TapiSrv", {StepResult::DidNotKeepRunning, 42}}}),
         kFullDone + Restart(L"the Winsock and IP resets") +
             L"\n\n2 of 86 steps failed:\n- start TapiSrv: did not keep running (exit code 42)\n"
             L"- start TapiSrv: did not keep running (exit code 42)\n1 of 86 skipped: not on this Windows."},
        {"full: every Winsock and IP reset failed, a service not installed", FullRun(fullResetsFailed),
         kFullDone +
             L"\n\n6 of 86 steps failed:\n- netsh int ip reset \"C:\\Tolvaro\\resetip.log\": exit code 1\n"
             L"- netsh winsock reset: exit code 1\n- netsh winsock reset catalog: exit code 1\n"
             L"- netsh interface ip reset \"C:\\Tolvaro\\resetip.log\": exit code 1\n"
             L"- netsh interface ipv4 reset: exit code 1\n- and 1 more.\n2 of 86 skipped: not on this Windows."},
    };
    // The first letter of the case's name picks the first line: 'r' for the reset programme,
    // anything else for the full one. A renamed case must keep its prefix.
    for (const auto& c : cases) EXPECT_EQ(ResultMessage(c.what[0] == 'r' ? kResetDone : kFullDone, c.report, true),
                                          c.expected) << c.what;
}

// Eight equal failures and one success: five are named, and 8 - 5 leaves "and 3 more". The totals
// still count all eight. A different kFailuresNamed would change that last number too.
TEST(ResultMessage, NamesTheFirstFewFailuresAndSumsUpTheRest) {
    RunReport report;
    for (int i = 0; i < 8; ++i) report.steps.push_back(Stop(L"Svc", StepResult::AccessDenied, 5));
    report.steps.push_back(Command(L"netsh rpc reset"));
    const std::wstring text = ResultMessage(L"Done", report, true);
    EXPECT_NE(text.find(L"8 of 9 steps failed:"), std::wstring::npos) << text;
    std::size_t named = 0;
    // Counts the listed lines by searching again from one character past each match.
    for (auto pos = text.find(L"- stop Svc"); pos != std::wstring::npos; pos = text.find(L"- stop Svc", pos + 1)) ++named;
    EXPECT_EQ(named, kFailuresNamed);
    EXPECT_NE(text.find(L"\n- and 3 more."), std::wstring::npos) << text;
}

TEST(ResultMessage, ARunStoppedBeforeTheFirstResetSaysSoAndThatNothingChanged) {
    // The true after the steps marks the run as stopped. The message then drops both the first
    // line passed in and the list of failures, though the snapshot step did time out.
    RunReport report{{{StepKind::Snapshot, L"ipconfig /all", StepResult::TimedOut, 0}}, true};
    EXPECT_EQ(ResultMessage(L"Done", report, true),
              L"Reset stopped before it began: the current network settings could not be saved. Nothing was changed.");
    // The reason goes in without a full stop, since the question adds its own.
    EXPECT_EQ(SnapshotQuestion(L"ipconfig wrote nothing"),
              L"The current network settings could not be saved to GlobalSettings.txt: ipconfig wrote nothing.\n\n"
              L"Reset anyway? Without the saved file, the old settings cannot be looked up afterwards.");
}

}  // namespace
}  // namespace tolvaro::main_window
