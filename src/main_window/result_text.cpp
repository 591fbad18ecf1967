/*
 * Words a programme's outcome for the user. ResultMessage settles the stopped and nothing-applied
 * cases first, then lists failures through StepLabel.
 */
#include "main_window/result_text.h"

namespace tolvaro::main_window {
namespace {

std::wstring Steps(std::size_t count) { return std::to_wstring(count) + (count == 1 ? L" step" : L" steps"); }
std::wstring Skipped(std::size_t count) { return Steps(count) + L" skipped: not on this Windows."; }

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
    if (report.stopped) return std::wstring(kResetStopped);
    std::wstring text(doneMessage);
    // An empty report has 0 absent of 0 steps, hence the test for emptiness below.
    const std::size_t absent = report.AbsentCount();
    // Not one step could run: the command's message alone would read as success.
    if (!report.steps.empty() && absent == report.steps.size())
        return text + L"\n\n" + Skipped(absent) + L"\nNothing was changed.";
    const auto failures = report.Failures();
    if (failures.empty()) return text;

    // Absent steps leave the total: with 12 steps, 2 absent and 6 failed, the text says "6 of 10
    // steps failed:", names five, adds "and 1 more." and then the 2 skipped.
    const std::size_t applied = report.steps.size() - absent;
    text += L"\n\n" + std::to_wstring(failures.size()) + L" of " + Steps(applied) + L" failed:";
    for (std::size_t i = 0; i < failures.size() && i < kFailuresNamed; ++i)
        text += L"\n- " + StepLabel(*failures[i]) + L": " + engine::DescribeResult(*failures[i]);
    if (failures.size() > kFailuresNamed)
        text += L"\n- and " + std::to_wstring(failures.size() - kFailuresNamed) + L" more.";
    if (absent > 0) text += L"\n" + Skipped(absent);
    // Reached only after a failure, so a run without one never mentions administrator rights.
    if (!elevated)
        text += L"\n\nWindows refused the changes: Tolvaro must be run as administrator.";
    return text;
}

}  // namespace tolvaro::main_window
