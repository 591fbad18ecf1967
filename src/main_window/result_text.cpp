#include "main_window/result_text.h"

#include "engine/lists.h"

namespace tolvaro::main_window {
namespace {

std::wstring Steps(std::size_t count) { return std::to_wstring(count) + (count == 1 ? L" step" : L" steps"); }
// "30 of 40 skipped", or where no count of steps comes before it, "2 of 2 steps skipped".
std::wstring Skipped(std::size_t count, std::size_t total, bool first) {
    return std::to_wstring(count) + L" of " + (first ? Steps(total) : std::to_wstring(total)) +
           L" skipped: not on this Windows.";
}

// The line for the resets that ran without error and wait for a restart; empty when none did.
std::wstring RestartLine(const engine::RunReport& report) {
    bool winsock = false, ip = false;
    for (const auto& step : report.steps) {
        if (step.kind != engine::StepKind::Command || step.result != engine::StepResult::Done) continue;
        const engine::ResetAtRestart reset = engine::CompletedAtRestart(step.subject);
        winsock = winsock || reset == engine::ResetAtRestart::Winsock;
        ip = ip || reset == engine::ResetAtRestart::Ip;
    }
    if (!winsock && !ip) return {};
    const wchar_t* resets = winsock && ip ? L"the Winsock and IP resets" : winsock ? L"the Winsock reset"
                                                                                   : L"the IP reset";
    // A log-off, which the full programme offers, does not complete them.
    return std::wstring(L"Windows completes ") + resets +
           L" when it restarts: please restart your machine (logging off is not enough).";
}

// The command's message and the account of its steps.
std::wstring StepsMessage(std::wstring_view doneMessage, const engine::RunReport& report, bool elevated) {
    if (report.stopped) return std::wstring(kResetStopped);
    std::wstring text(doneMessage);
    const std::size_t total = report.steps.size();
    const std::size_t absent = report.AbsentCount();
    // Not one step could run: the command's message alone would read as success.
    if (total != 0 && absent == total) return text + L"\n\n" + Skipped(absent, total, true) + L"\nNothing was changed.";
    if (const std::wstring restart = RestartLine(report); !restart.empty()) text += L"\n" + restart;
    const auto failures = report.Failures();
    if (failures.empty()) return text;

    text += L"\n\n" + std::to_wstring(failures.size()) + L" of " + Steps(total) + L" failed:";
    for (std::size_t i = 0; i < failures.size() && i < kFailuresNamed; ++i)
        text += L"\n- " + StepLabel(*failures[i]) + L": " + engine::DescribeResult(*failures[i]);
    if (failures.size() > kFailuresNamed)
        text += L"\n- and " + std::to_wstring(failures.size() - kFailuresNamed) + L" more.";
    if (absent > 0) text += L"\n" + Skipped(absent, total, false);
    if (!elevated)
        text += L"\n\nWindows refused the changes: Tolvaro must be run as administrator.";
    return text;
}

}  // namespace

std::wstring StepLabel(const engine::StepOutcome& step) {
    switch (step.kind) {
        case engine::StepKind::Snapshot: return L"saving " + step.subject;
        case engine::StepKind::Command: return step.subject;
        case engine::StepKind::StopService: return L"stop " + step.subject;
        case engine::StepKind::StartService: return L"start " + step.subject;
    }
    // Reached only by a kind without a case above.
    return step.subject;
}

// The reason lands mid-sentence and gets its full stop here, so it should come without one.
std::wstring SnapshotQuestion(std::wstring_view why) {
    return L"The current network settings could not be saved to GlobalSettings.txt: " + std::wstring(why) +
           L".\n\nReset anyway? Without the saved file, the old settings cannot be looked up afterwards.";
}

std::wstring ResultMessage(std::wstring_view doneMessage, const engine::RunReport& report, bool elevated) {
    std::wstring text = StepsMessage(doneMessage, report, elevated);
    // Not opened elevated where the user's own shell could not open it: the user opens it.
    if (!report.snapshotNotShown.empty())
        text += L"\n\nThe saved settings could not be opened in Notepad: they are in " + report.snapshotNotShown + L".";
    return text;
}

}  // namespace tolvaro::main_window
