#include "engine/programmes.h"

#include <vector>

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

// The programme's steps for the progress observer, from its lists being built to its end.
class ProgressScope {
public:
    ProgressScope(EngineContext& ctx, std::size_t totalSteps) : observer_(ctx.progress) {
        if (observer_) observer_->ProgrammeStarted(totalSteps);
    }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
    ~ProgressScope() {
        if (observer_) observer_->ProgrammeEnded();
    }

private:
    IProgressObserver* observer_;
};

void StepEnded(EngineContext& ctx, const RunReport& report) {
    if (ctx.progress) ctx.progress->StepEnded(report.steps.back());
}

void RunCommands(EngineContext& ctx, const EntryList& commands, RunReport& report) {
    for (const auto& command : commands) {
        report.steps.push_back(RunAndWait(ctx, command));
        Report(ctx, kExecuted, command);
        StepEnded(ctx, report);
    }
}

// The starts whose services were still starting when looked at, by their place in the report.
using StillStartingSteps = std::vector<std::size_t>;

void SendToServices(EngineContext& ctx, ServiceRequest request, const EntryList& services, RunReport& report,
                    StillStartingSteps& starting) {
    const bool stop = request == ServiceRequest::Stop;
    for (const auto& name : services) {
        StepOutcome step = stop ? StopServiceByName(ctx, name) : StartServiceByName(ctx, name);
        PauseWithEvents(ctx.pause, kServicePauseMs);
        // The pause gave the service its time: its state now says whether the request took.
        if (WorthReadingState(step)) {
            const ServiceStateRead read = ctx.services.ReadState(name);
            if (StillStarting(step, read)) starting.push_back(report.steps.size());
            step = ConfirmedOutcome(step, read);
        }
        report.steps.push_back(std::move(step));
        Report(ctx, stop ? kStopped : kStarted, name);
        StepEnded(ctx, report);
    }
}

// One more look, without waiting, at the services that were still starting.
void LookAgainAtStarting(EngineContext& ctx, RunReport& report, const StillStartingSteps& starting) {
    for (const std::size_t place : starting) {
        StepOutcome& step = report.steps[place];
        step = FinalOutcome(step, ctx.services.ReadState(step.subject));
        if (ctx.progress && IsFailure(step.result)) ctx.progress->StepRevised(step);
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

StepOutcome RunAndWait(EngineContext& ctx, const std::wstring& commandLine) {
    const std::wstring application = ToolApplicationName(ctx.toolFolder, commandLine);
    // No tool folder, no tool: a file of that name elsewhere is nothing to trust. Nor
    // a tool without the system folder to run in: the program's folder would be its own.
    if (application.empty() || ctx.systemFolder.empty())
        return {StepKind::Command, commandLine, StepResult::NotStarted, win_error::kPathNotFound};
    // A tool run as administrator writes its log by name: the name is made safe
    // first, and held until the tool has ended, so that nothing can swap in a link meanwhile.
    HeldLog log;
    if (const std::wstring logFile = LogFileOf(commandLine); !logFile.empty()) {
        log = ctx.processes.HoldLog(logFile);
        if (log.state != NameState::Clear)
            return {StepKind::Command, commandLine, StepResult::LogInTheWay,
                    log.state == NameState::FolderInTheWay ? 0 : log.error};
    }
    return CommandOutcome(StepKind::Command, commandLine,
                          ctx.processes.RunHiddenAndWait(application, commandLine, ctx.systemFolder));
}

StepOutcome StopServiceByName(EngineContext& ctx, const std::wstring& serviceName) {
    return ServiceOutcome(ServiceRequest::Stop, serviceName,
                          ctx.services.Send(ServiceRequest::Stop, serviceName));
}

StepOutcome StartServiceByName(EngineContext& ctx, const std::wstring& serviceName) {
    return ServiceOutcome(ServiceRequest::Start, serviceName,
                          ctx.services.Send(ServiceRequest::Start, serviceName));
}

SnapshotCheck SaveSettingsSnapshot(EngineContext& ctx) {
    if (ctx.systemFolder.empty()) {
        // No system folder, no trusted ipconfig or editor to start.
        return CheckSnapshot({NameState::Clear, 0, {false, win_error::kPathNotFound, 0, false}, 0,
                              L"the system folder is unknown"});
    }
    // ipconfig itself, by its path: no interpreter, which would look for it in its
    // current folder first and expand what the folder's name holds.
    const std::wstring file = JoinPath(ctx.programFolder, kSnapshotFile);
    const ToolOutputRun run = ctx.processes.RunHiddenIntoFile(
        JoinPath(ctx.systemFolder, L"ipconfig.exe"), L"ipconfig /all", ctx.systemFolder, file, ctx.snapshotTimeoutMs);
    SnapshotCheck check = CheckSnapshot(run);
    // Held for as long as the report is kept, so that the editor, whose start
    // nothing here can follow, opens the file ipconfig wrote.
    check.hold = run.hold;
    // Only a file written anew is shown, never an older one as if it were current.
    if (run.file == NameState::Clear && run.size > 0 &&
        !ctx.shell.Launch({JoinPath(ctx.systemFolder, L"notepad.exe"), L" " + Quoted(file), ctx.systemFolder, true})
             .started)
        check.notShown = file;
    return check;
}

RunReport RunResetCommands(EngineContext& ctx, ISnapshotConsent& consent) {
    RunReport report;
    const EntryList commands = BuildResetCommandList(ctx.programFolder);
    const ProgressScope progress(ctx, 1 + commands.size());
    const SnapshotCheck snapshot = SaveSettingsSnapshot(ctx);
    report.steps.push_back(snapshot.step);
    report.snapshotHold = snapshot.hold;
    report.snapshotNotShown = snapshot.notShown;
    StepEnded(ctx, report);
    if (!snapshot.failure.empty() && !consent.ResetWithoutSnapshot(snapshot.failure)) {
        report.stopped = true;
        return report;
    }
    RunCommands(ctx, commands, report);
    return report;
}

RunReport RestartNetworkServices(EngineContext& ctx) {
    RunReport report;
    const EntryList services = BuildRestartServiceList();
    const ProgressScope progress(ctx, 2 * services.size());
    StillStartingSteps starting;
    SendToServices(ctx, ServiceRequest::Stop, services, report, starting);
    SendToServices(ctx, ServiceRequest::Start, services, report, starting);
    LookAgainAtStarting(ctx, report, starting);
    return report;
}

RunReport RunFullReset(EngineContext& ctx, ILogOffOffer& logOff) {
    RunReport report;
    const EntryList commands = BuildFullCommandList(ctx.programFolder);
    const EntryList services = BuildFullServiceList();
    {
        // The steps are over when the log-off is offered.
        const ProgressScope progress(ctx, 2 * services.size() + commands.size());
        StillStartingSteps starting;
        SendToServices(ctx, ServiceRequest::Stop, services, report, starting);
        RunCommands(ctx, commands, report);
        SendToServices(ctx, ServiceRequest::Start, services, report, starting);
        LookAgainAtStarting(ctx, report, starting);
    }
    logOff.OfferLogOff();
    return report;
}

}  // namespace tolvaro::engine
