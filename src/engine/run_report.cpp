#include "engine/run_report.h"

#include <algorithm>

namespace tolvaro::engine {

bool IsFailure(StepResult result) {
    switch (result) {
        case StepResult::Done:
        case StepResult::AlreadyInState:
        case StepResult::ToolMissing:
        case StepResult::NotInstalled:
            return false;
        // A result added later counts as a failure until it is listed above.
        default:
            return true;
    }
}

// Both of these are no failures to IsFailure, so a step is never in FailedCount and AbsentCount at
// once.
bool IsAbsent(StepResult result) {
    return result == StepResult::ToolMissing || result == StepResult::NotInstalled;
}

std::wstring DescribeResult(const StepOutcome& step) {
    const std::wstring code = std::to_wstring(step.code);
    switch (step.result) {
        case StepResult::Done: return L"done";
        case StepResult::AlreadyInState:
            return step.kind == StepKind::StartService ? L"already running" : L"already stopped";
        case StepResult::ToolMissing: return L"not on this Windows";
        case StepResult::NotInstalled: return L"not installed";
        case StepResult::NotStarted: return L"could not start (error " + code + L")";
        case StepResult::ExitCode: return L"exit code " + code;
        case StepResult::TimedOut: return L"timed out";
        case StepResult::ManagerUnavailable:
            return step.code == win_error::kAccessDenied
                       ? std::wstring(L"access denied")
                       : L"service manager unavailable (error " + code + L")";
        case StepResult::AccessDenied: return L"access denied";
        case StepResult::DependentServices: return L"dependent services are running";
        case StepResult::Disabled: return L"disabled";
        case StepResult::Refused: return L"refused (error " + code + L")";
        case StepResult::NotWritten:
            return step.code == 0 ? std::wstring(L"its file could not be written")
                                  : L"its file could not be written (error " + code + L")";
        case StepResult::WroteNothing: return L"wrote nothing";
        case StepResult::LogInTheWay:
            return step.code == 0 ? std::wstring(L"not run: a folder has the name of its log")
                                  : L"not run: its log could not be cleared (error " + code + L")";
        case StepResult::StillStopping: return L"still stopping";
        case StepResult::NotStopped: return L"did not stop";
        case StepResult::DidNotKeepRunning: return L"did not keep running (exit code " + code + L")";
        case StepResult::WasStillStopping: return L"was still stopping";
        case StepResult::StillStarting: return L"still starting";
    }
    return L"error " + code;
}

// The tests go from start to end of the process's life: an exit code means something only if it
// started and was not given up. A timeout keeps code 0.
StepOutcome CommandOutcome(StepKind kind, std::wstring subject, const ProcessResult& process) {
    StepOutcome step{kind, std::move(subject), StepResult::Done, 0};
    if (!process.started) {
        // Only a network tool may be missing from a Windows; a snapshot that
        // cannot start is lost, which is a failure.
        const bool missing = kind == StepKind::Command && (process.error == win_error::kFileNotFound ||
                                                           process.error == win_error::kPathNotFound);
        // With error 2, file not found, a command becomes ToolMissing, but a snapshot becomes
        // NotStarted and counts as a failure.
        step.result = missing ? StepResult::ToolMissing : StepResult::NotStarted;
        step.code = process.error;
    } else if (process.timedOut) {
        step.result = StepResult::TimedOut;
    } else if (process.exitCode != 0) {
        step.result = StepResult::ExitCode;
        step.code = process.exitCode;
    }
    return step;
}

StepOutcome ServiceOutcome(ServiceRequest request, std::wstring name, const ServiceCallResult& call) {
    const StepKind kind = request == ServiceRequest::Stop ? StepKind::StopService : StepKind::StartService;
    // The error is stored at once, so each branch below only has to choose the result.
    StepOutcome step{kind, std::move(name), StepResult::Done, call.error};
    // Tested before the error itself: access denied while opening the manager concerns every
    // service and must not pass for a refusal by this one.
    if (!call.managerOpened) {
        step.result = StepResult::ManagerUnavailable;
        return step;
    }
    switch (call.error) {
        case 0: break;
        case win_error::kServiceDoesNotExist: step.result = StepResult::NotInstalled; break;
        case win_error::kAccessDenied: step.result = StepResult::AccessDenied; break;
        case win_error::kDependentServicesRunning: step.result = StepResult::DependentServices; break;
        case win_error::kServiceDisabled: step.result = StepResult::Disabled; break;
        // For a stop, "not active" is the state asked for. For a start it is an unexpected answer
        // and stays a refusal. The next case mirrors this.
        case win_error::kServiceNotActive:
            step.result = request == ServiceRequest::Stop ? StepResult::AlreadyInState : StepResult::Refused;
            break;
        case win_error::kServiceAlreadyRunning:
            step.result = request == ServiceRequest::Start ? StepResult::AlreadyInState : StepResult::Refused;
            break;
        default: step.result = StepResult::Refused; break;
    }
    return step;
}

bool WorthReadingState(const StepOutcome& step) {
    const bool service = step.kind == StepKind::StopService || step.kind == StepKind::StartService;
    return service && (step.result == StepResult::Done || step.result == StepResult::AlreadyInState);
}

StepOutcome ConfirmedOutcome(const StepOutcome& step, const ServiceStateRead& read) {
    if (!read.read || !WorthReadingState(step)) return step;
    StepOutcome confirmed = step;
    if (step.kind == StepKind::StopService) {
        if (read.state == ServiceState::StopPending) confirmed.result = StepResult::StillStopping;
        else if (read.state != ServiceState::Stopped) confirmed.result = StepResult::NotStopped;
    } else if (read.state == ServiceState::StopPending) {
        // Its stop had not ended: it never stopped, so it did not start anew either.
        confirmed.result = StepResult::WasStillStopping;
        confirmed.code = 0;
    } else if (read.state == ServiceState::Stopped) {
        // Running or starting at that moment is done; stopped again is not.
        confirmed.result = StepResult::DidNotKeepRunning;
        confirmed.code =
            read.exitCode == win_error::kServiceSpecificError ? read.specificExitCode : read.exitCode;
    }
    return confirmed;
}

bool StillStarting(const StepOutcome& step, const ServiceStateRead& read) {
    return step.kind == StepKind::StartService && WorthReadingState(step) && read.read &&
           read.state == ServiceState::StartPending;
}

StepOutcome FinalOutcome(const StepOutcome& step, const ServiceStateRead& read) {
    if (!StillStarting(step, read)) return ConfirmedOutcome(step, read);
    return {step.kind, step.subject, StepResult::StillStarting, 0};
}

std::size_t RunReport::FailedCount() const {
    return static_cast<std::size_t>(
        std::count_if(steps.begin(), steps.end(), [](const StepOutcome& s) { return IsFailure(s.result); }));
}

std::size_t RunReport::AbsentCount() const {
    return static_cast<std::size_t>(
        std::count_if(steps.begin(), steps.end(), [](const StepOutcome& s) { return IsAbsent(s.result); }));
}

// The pointers lead into steps: they hold only while this report lives and no step is added or
// removed. The order is that of the run.
std::vector<const StepOutcome*> RunReport::Failures() const {
    std::vector<const StepOutcome*> failures;
    for (const auto& step : steps)
        if (IsFailure(step.result)) failures.push_back(&step);
    return failures;
}

}  // namespace tolvaro::engine
