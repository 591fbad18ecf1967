#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/system.h"

namespace tolvaro::engine {

enum class StepKind { Snapshot, Command, StopService, StartService };

// What became of one step, in words a user can act on.
enum class StepResult {
    Done,               // started and exited 0, or the request was accepted
    AlreadyInState,     // the service was already stopped (or running): nothing to do
    ToolMissing,        // the tool is not on this Windows
    NotInstalled,       // the service is not on this Windows
    NotStarted,         // the tool exists but could not be started
    ExitCode,           // the tool ran and exited non-zero
    TimedOut,           // gave up waiting for it
    ManagerUnavailable, // the Service Control Manager could not be opened
    AccessDenied,
    DependentServices,  // stopping refused while dependent services run
    Disabled,           // the service is disabled and cannot be started
    Refused,            // any other refusal of a service request
    NotWritten,         // the snapshot's file could not be made anew
    WroteNothing,       // the snapshot's tool ended without a word
    LogInTheWay,        // not run: its log's name is taken by a folder or a link that stays
    StillStopping,      // stop accepted, but the service had not stopped when it was looked at
    NotStopped,         // stop accepted, yet the service was running again when it was looked at
    DidNotKeepRunning,  // start accepted, yet the service had stopped again; code: its exit code
    WasStillStopping,   // a start while its stop was still pending: it never stopped, nor started anew
    StillStarting,      // start accepted, and still pending at the programme's end
};

struct StepOutcome {
    StepKind kind = StepKind::Command;
    std::wstring subject;  // the command line or the service name
    StepResult result = StepResult::Done;
    std::uint32_t code = 0;  // exit code or Windows error, where it says more
};

bool IsFailure(StepResult result);
bool IsAbsent(StepResult result);

// The reason of a step that did not simply succeed: "exit code 1", "not installed", ...
std::wstring DescribeResult(const StepOutcome& step);

StepOutcome CommandOutcome(StepKind kind, std::wstring subject, const ProcessResult& process);
StepOutcome ServiceOutcome(ServiceRequest request, std::wstring name, const ServiceCallResult& call);

// Whether the service's state says more about the step than its request did:
// only for a request accepted, or one that found the service as asked.
bool WorthReadingState(const StepOutcome& step);
// The step as the service's state, read after its pause, confirms or denies it. A
// state that could not be read leaves it as the request made it.
StepOutcome ConfirmedOutcome(const StepOutcome& step, const ServiceStateRead& read);
// A start confirmed while the service was still starting: looked at once more at the end.
bool StillStarting(const StepOutcome& step, const ServiceStateRead& read);
// That last look: still starting then is not done.
StepOutcome FinalOutcome(const StepOutcome& step, const ServiceStateRead& read);

struct RunReport {
    std::vector<StepOutcome> steps;
    bool stopped = false;  // ended before the first reset, at the user's word: nothing was changed
    std::shared_ptr<INameHold> snapshotHold;  // the settings' snapshot, its name held while a copy lives
    std::wstring snapshotNotShown;            // its path, when the editor could not be started on it

    std::size_t FailedCount() const;
    std::size_t AbsentCount() const;
    std::vector<const StepOutcome*> Failures() const;
};

}  // namespace tolvaro::engine
