/*
 * Runs the three programmes: the reset commands, the service restart, and the full reset that
 * joins commands and services. Each goes through its list one entry at a time and adds one outcome
 * per step to a RunReport, while the status line names the step just ended. A failed step does not
 * end a programme; it is only recorded. The outside world is reached through the EngineContext.
 */
#include "engine/programmes.h"

#include "engine/lists.h"
#include "platform/text.h"

namespace tolvaro::engine {
namespace {

constexpr wchar_t kExecuted[] = L"Executed : ";
constexpr wchar_t kStopped[] = L"Stop Services : ";
constexpr wchar_t kStarted[] = L"Start Services : ";
constexpr wchar_t kSnapshotFile[] = L"GlobalSettings.txt";

// Shows what was attempted, not how it went; the result stands only in the report.
void Report(EngineContext& ctx, const wchar_t* prefix, const std::wstring& entry) {
    ctx.status.SetSubCaption(prefix + entry);
}

void RunCommands(EngineContext& ctx, const EntryList& commands, RunReport& report) {
    for (const auto& command : commands) {
        // Returns once the tool has ended or been given up, so "Executed" appears after the run
        // and the commands do not overlap.
        report.steps.push_back(RunAndWait(ctx, command));
        Report(ctx, kExecuted, command);
    }
}

void SendToServices(EngineContext& ctx, ServiceRequest request, const EntryList& services,
                    RunReport& report) {
    const bool stop = request == ServiceRequest::Stop;
    for (const auto& name : services) {
        report.steps.push_back(stop ? StopServiceByName(ctx, name) : StartServiceByName(ctx, name));
        // Follows every request, failed ones included. The 20 names of the restart list, stopped
        // and started, thus cost at least 40 x 500 ms = 20 seconds.
        PauseWithEvents(ctx.pause, kServicePauseMs);
        Report(ctx, stop ? kStopped : kStarted, name);
    }
}

}  // namespace

// Keeps handling events while it waits, so a handler may run other code, even another programme,
// before this returns. Zero milliseconds returns at once without handling any.
void PauseWithEvents(IPauseHost& host, std::uint32_t milliseconds) {
    // For example, a start of 0xFFFFFF00 and a later count of 0x00000100 differ by 0x200, which is
    // 512 ms.
    const std::uint32_t start = host.TickCount();
    // Unsigned difference: correct across the 49.7-day wrap of the tick counter.
    for (std::uint32_t elapsed; (elapsed = host.TickCount() - start) < milliseconds;) {
        host.HandlePendingEvents();
        // The loop condition keeps elapsed below milliseconds, so this is at least 1 and cannot
        // wrap. A wait cut short by an event goes round again for the rest.
        host.WaitForEvents(milliseconds - elapsed);
    }
}

std::wstring ToolApplicationName(const std::wstring& toolFolder, const std::wstring& entry) {
    if (toolFolder.empty()) return {};
    // Without a space this is npos and substr takes the whole entry. "nbtstat -R" gives
    // nbtstat.exe in the tool folder.
    const auto end = entry.find(L' ');
    return JoinPath(toolFolder, entry.substr(0, end) + L".exe");
}

// The missing folder is answered here and not through CommandOutcome, which would turn the same
// error code into ToolMissing and so hide a failure as an absent tool.
StepOutcome RunAndWait(EngineContext& ctx, const std::wstring& commandLine) {
    const std::wstring application = ToolApplicationName(ctx.toolFolder, commandLine);
    // No tool folder, no tool: a file of that name elsewhere is nothing to trust.
    if (application.empty()) return {StepKind::Command, commandLine, StepResult::NotStarted, win_error::kPathNotFound};
    return CommandOutcome(StepKind::Command, commandLine, ctx.processes.RunHiddenAndWait(application, commandLine));
}

StepOutcome StopServiceByName(EngineContext& ctx, const std::wstring& serviceName) {
    return ServiceOutcome(ServiceRequest::Stop, serviceName,
                          ctx.services.Send(ServiceRequest::Stop, serviceName));
}

StepOutcome StartServiceByName(EngineContext& ctx, const std::wstring& serviceName) {
    return ServiceOutcome(ServiceRequest::Start, serviceName,
                          ctx.services.Send(ServiceRequest::Start, serviceName));
}

StepOutcome SaveSettingsSnapshot(EngineContext& ctx) {
    // Quoted because a folder with spaces would otherwise split both the redirection target and
    // the editor's argument.
    const std::wstring file = Quoted(JoinPath(ctx.programFolder, kSnapshotFile));
    if (ctx.systemFolder.empty()) {
        // No system folder, no trusted interpreter or editor to start.
        return {StepKind::Snapshot, L"ipconfig /all", StepResult::NotStarted, win_error::kPathNotFound};
    }
    // The ">" is the command interpreter's work, so ipconfig cannot be started directly here. /C
    // makes the interpreter exit after the command, which lets the wait end.
    ShellLaunch dump{JoinPath(ctx.systemFolder, L"CMD.exe"), L" /C ipconfig /all > " + file,
                     ctx.programFolder, false, true, ctx.snapshotTimeoutMs};
    // The snapshot must be complete before the editor opens it and before the
    // first reset runs, or the old settings are lost.
    const StepOutcome outcome = CommandOutcome(StepKind::Snapshot, L"ipconfig /all", ctx.shell.Launch(dump));
    ShellLaunch editor{JoinPath(ctx.systemFolder, L"notepad.exe"), L" " + file, ctx.programFolder, true,
                       false, 0};
    // The result is dropped: an editor that does not open leaves the snapshot's outcome as it is.
    ctx.shell.Launch(editor);
    return outcome;
}

RunReport RunResetCommands(EngineContext& ctx) {
    RunReport report;
    report.steps.push_back(SaveSettingsSnapshot(ctx));
    RunCommands(ctx, BuildResetCommandList(ctx.programFolder), report);
    return report;
}

RunReport RestartNetworkServices(EngineContext& ctx) {
    RunReport report;
    // One list serves both passes, and every stop is requested before the first start.
    const EntryList services = BuildRestartServiceList();
    SendToServices(ctx, ServiceRequest::Stop, services, report);
    SendToServices(ctx, ServiceRequest::Start, services, report);
    return report;
}

RunReport RunFullReset(EngineContext& ctx, ILogOffOffer& logOff) {
    RunReport report;
    // Both lists are ready before the first service is stopped. The commands run between the stops
    // and the starts, and the log-off offer comes last, when all start requests have been sent.
    const EntryList commands = BuildFullCommandList(ctx.programFolder);
    const EntryList services = BuildFullServiceList();
    SendToServices(ctx, ServiceRequest::Stop, services, report);
    RunCommands(ctx, commands, report);
    SendToServices(ctx, ServiceRequest::Start, services, report);
    logOff.OfferLogOff();
    return report;
}

}  // namespace tolvaro::engine
