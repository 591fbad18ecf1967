/*
 * Judges a finished snapshot run and returns its outcome with a sentence for the user. The tests
 * go from the file to the process and last to the size, and the first one that fails decides,
 * since later values mean little once an earlier stage went wrong.
 */
#include "engine/snapshot.h"

namespace tolvaro::engine {
namespace {

constexpr wchar_t kSubject[] = L"ipconfig /all";

// " (the system's words)", without their full stop; the number where Windows has no words.
std::wstring InWords(const std::wstring& text, std::uint32_t error) {
    // "Access is denied." becomes " (Access is denied)"; an empty text with error 5 becomes "
    // (error 5)".
    std::wstring words = text.empty() ? L"error " + std::to_wstring(error) : text;
    while (!words.empty() && (words.back() == L'.' || words.back() == L' ')) words.pop_back();
    return L" (" + words + L")";
}

SnapshotCheck Failed(StepResult result, std::uint32_t code, std::wstring why) {
    return {{StepKind::Snapshot, kSubject, result, code}, std::move(why)};
}

}  // namespace

SnapshotCheck CheckSnapshot(const ToolOutputRun& run) {
    const std::wstring notWritten = L"the file could not be written";
    // Comes before the process: without a file of its own the snapshot is lost, whatever ipconfig
    // did.
    switch (run.file) {
        case NameState::Clear: break;
        case NameState::FolderInTheWay:
            return Failed(StepResult::NotWritten, 0, notWritten + L" (a folder of that name is in the way)");
        case NameState::Linked:
            return Failed(StepResult::NotWritten, 0, notWritten + L" (it has a second name elsewhere, a link)");
        case NameState::Failed:
            return Failed(StepResult::NotWritten, run.fileError, notWritten + InWords(run.errorText, run.fileError));
    }
    const ProcessResult& process = run.process;
    if (!process.started)
        return Failed(StepResult::NotStarted, process.error,
                      L"ipconfig could not be started" + InWords(run.errorText, process.error));
    // Stands before the error test below, so a plain timeout gets code 0 and this wording.
    if (process.timedOut) return Failed(StepResult::TimedOut, 0, L"ipconfig did not finish in time");
    // The wait itself failed: whether it finished is unknown.
    if (process.error != 0)
        return Failed(StepResult::TimedOut, process.error,
                      L"ipconfig could not be waited for" + InWords(run.errorText, process.error));
    if (process.exitCode != 0)
        return Failed(StepResult::ExitCode, process.exitCode,
                      L"ipconfig ended with an error (exit code " + std::to_wstring(process.exitCode) + L")");
    // An exit code of 0 is not enough: an empty file saves no settings.
    if (run.size == 0) return Failed(StepResult::WroteNothing, 0, L"ipconfig wrote nothing");
    // An empty reason goes with success only.
    return {{StepKind::Snapshot, kSubject, StepResult::Done, 0}, {}};
}

}  // namespace tolvaro::engine
