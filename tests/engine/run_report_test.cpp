/*
 * Checks how raw results become a step's outcome and its wording in the report, using hand-written
 * values in place of real processes and services. CommandOutcome and ServiceOutcome classify what
 * a call gave back; for a service, ConfirmedOutcome then weighs that result against the state read
 * afterwards. StillStarting says whether a start needs another look, and FinalOutcome settles it
 * at the last one. The closing test counts finished steps held in a RunReport. Most tests walk a
 * table of cases, so a new rule usually means a new row.
 */
#include "engine/run_report.h"

#include <gtest/gtest.h>

namespace tolvaro::engine {
namespace {

TEST(RunReport, CommandOutcomes) {
    // The braces of process hold, in order: whether it started, the Windows error if it did not,
    // its exit code, and whether it ran out of time. kind comes last with a default, so only the
    // snapshot row has to name it.
    struct Case { ProcessResult process; StepResult result; std::uint32_t code; const wchar_t* text;
                  StepKind kind = StepKind::Command; };
    const Case cases[] = {
        {{true, 0, 0, false}, StepResult::Done, 0, L"done"},
        {{true, 0, 1, false}, StepResult::ExitCode, 1, L"exit code 1"},
        {{false, 2, 0, false}, StepResult::ToolMissing, 2, L"not on this Windows"},
        {{false, 3, 0, false}, StepResult::ToolMissing, 3, L"not on this Windows"},
        {{false, 5, 0, false}, StepResult::NotStarted, 5, L"could not start (error 5)"},
        {{true, 0, 0, true}, StepResult::TimedOut, 0, L"timed out"},
        // Without its interpreter the snapshot is lost: that is no tool this Windows lacks.
        {{false, 2, 0, false}, StepResult::NotStarted, 2, L"could not start (error 2)", StepKind::Snapshot},
    };
    for (const auto& c : cases) {
        // The code kept depends on how far the process got: {false, 5, 0, false} keeps the start
        // error 5, while {true, 0, 1, false} keeps the exit code 1.
        const auto step = CommandOutcome(c.kind, L"netsh x", c.process);
        EXPECT_EQ(step.result, c.result);
        EXPECT_EQ(step.code, c.code);
        EXPECT_EQ(DescribeResult(step), c.text);
    }
}

TEST(RunReport, ServiceOutcomes) {
    using R = ServiceRequest;
    // The flag in call tells whether the service manager was reached, and so whose error the
    // number is: {false, 5} is ManagerUnavailable and {true, 5} is AccessDenied, though both read
    // "access denied".
    struct Case { R request; ServiceCallResult call; StepResult result; const wchar_t* text; };
    const Case cases[] = {
        {R::Stop, {true, 0}, StepResult::Done, L"done"},
        {R::Stop, {false, 5}, StepResult::ManagerUnavailable, L"access denied"},
        {R::Start, {false, 1722}, StepResult::ManagerUnavailable, L"service manager unavailable (error 1722)"},
        {R::Stop, {true, 1060}, StepResult::NotInstalled, L"not installed"},
        {R::Start, {true, 5}, StepResult::AccessDenied, L"access denied"},
        {R::Stop, {true, 1062}, StepResult::AlreadyInState, L"already stopped"},
        {R::Start, {true, 1056}, StepResult::AlreadyInState, L"already running"},
        {R::Stop, {true, 1051}, StepResult::DependentServices, L"dependent services are running"},
        {R::Start, {true, 1058}, StepResult::Disabled, L"disabled"},
        {R::Start, {true, 1062}, StepResult::Refused, L"refused (error 1062)"},
    };
    for (const auto& c : cases) {
        // The request matters as much as the error: 1062, service not active, means a stop had
        // nothing to do, but for a start it is no known state and comes out as Refused.
        const auto step = ServiceOutcome(c.request, L"Dhcp", c.call);
        EXPECT_EQ(step.result, c.result);
        EXPECT_EQ(DescribeResult(step), c.text);
    }
}

// What a step comes to from its request's result and the service's state read after the pause.
TEST(RunReport, ServiceStepsConfirmedByTheStateReadAfterTheirPause) {
    using K = StepKind;
    using R = StepResult;
    using S = ServiceState;
    // A failed read says nothing about the service, so the rows using it expect the request's own
    // result to stand.
    const ServiceStateRead unread{false, win_error::kAccessDenied};
    // own counts only when exitCode is kServiceSpecificError: that row reports 42, whereas the row
    // with 1067 and 9 reports 1067 and ignores the 9.
    const auto state = [](S s, std::uint32_t exitCode = 0, std::uint32_t own = 0) {
        return ServiceStateRead{true, 0, s, exitCode, own};
    };
    struct Case { K kind; R requested; std::uint32_t requestCode; ServiceStateRead read; R result; const wchar_t* text;
                  // True just for the two starts read as StartPending, whose result holds only
                  // until a later look.
                  bool lookAgain = false; };
    const Case cases[] = {
        {K::StopService, R::Done, 0, state(S::Stopped), R::Done, L"done"},
        {K::StopService, R::Done, 0, state(S::StopPending), R::StillStopping, L"still stopping"},
        {K::StopService, R::Done, 0, state(S::Running), R::NotStopped, L"did not stop"},
        {K::StopService, R::AlreadyInState, 1062, state(S::Stopped), R::AlreadyInState, L"already stopped"},
        {K::StopService, R::Done, 0, unread, R::Done, L"done"},
        {K::StartService, R::Done, 0, state(S::Running), R::Done, L"done"},
        {K::StartService, R::Done, 0, state(S::StartPending), R::Done, L"done", true},
        {K::StartService, R::Done, 0, state(S::Stopped, win_error::kServiceSpecificError, 42), R::DidNotKeepRunning,
         L"did not keep running (exit code 42)"},
        {K::StartService, R::Done, 0, state(S::Stopped, 1067, 9), R::DidNotKeepRunning,
         L"did not keep running (exit code 1067)"},
        {K::StartService, R::Done, 0, state(S::StopPending, 0), R::WasStillStopping, L"was still stopping"},
        {K::StartService, R::AlreadyInState, 1056, state(S::StopPending, 0), R::WasStillStopping,
         L"was still stopping"},
        {K::StartService, R::AlreadyInState, 1056, state(S::Running), R::AlreadyInState, L"already running"},
        {K::StartService, R::AlreadyInState, 1056, state(S::StartPending), R::AlreadyInState, L"already running",
         true},
        {K::StartService, R::Done, 0, unread, R::Done, L"done"},
        // A refused request stays refused, whatever the state.
        {K::StartService, R::Disabled, 1058, state(S::Stopped), R::Disabled, L"disabled"},
        {K::StopService, R::AccessDenied, 5, state(S::Running), R::AccessDenied, L"access denied"},
    };
    for (const auto& c : cases) {
        const StepOutcome requested{c.kind, L"TapiSrv", c.requested, c.requestCode};
        // The same state reads differently by kind: StopPending after a stop is StillStopping,
        // after a start WasStillStopping, even where the start was answered with 1056, already
        // running.
        const StepOutcome step = ConfirmedOutcome(requested, c.read);
        EXPECT_EQ(step.result, c.result) << static_cast<int>(c.read.state);
        EXPECT_EQ(DescribeResult(step), c.text);
        // Takes the request's outcome, as ConfirmedOutcome does, not the confirmed step.
        EXPECT_EQ(StillStarting(requested, c.read), c.lookAgain) << DescribeResult(step).size();
        EXPECT_EQ(WorthReadingState(requested), c.requested == R::Done || c.requested == R::AlreadyInState);
    }
    // Done alone is not enough: a command has no service whose state could be read.
    EXPECT_FALSE(WorthReadingState({K::Command, L"netsh winsock reset", R::Done, 0}));
}

// The last look at a start that was still starting: pending still is not done.
TEST(ServiceOutcome, AStartStillPendingAtTheLastLookIsStillStartingAndAFailure) {
    using K = StepKind;
    using R = StepResult;
    const StepOutcome started{K::StartService, L"TapiSrv", R::Done, 0};
    const auto state = [](ServiceState s) { return ServiceStateRead{true, 0, s, 0, 0}; };
    struct Case { ServiceStateRead read; R result; };
    const Case cases[] = {
        {state(ServiceState::StartPending), R::StillStarting},
        {state(ServiceState::Running), R::Done},
        {{true, 0, ServiceState::Stopped, 1067, 0}, R::DidNotKeepRunning},
        {{false, win_error::kAccessDenied}, R::Done},
    };
    // Only StartPending parts FinalOutcome from ConfirmedOutcome here: the latter leaves such a
    // start Done, with another look to come.
    for (const auto& c : cases) EXPECT_EQ(FinalOutcome(started, c.read).result, c.result) << static_cast<int>(c.read.state);
    EXPECT_EQ(DescribeResult(FinalOutcome(started, state(ServiceState::StartPending))), L"still starting");
    EXPECT_TRUE(IsFailure(R::StillStarting));
    EXPECT_TRUE(IsFailure(R::WasStillStopping));
}

TEST(RunReport, AbsentStepsAreCountedApartFromFailures) {
    RunReport report;
    // Two steps failed (ExitCode, AccessDenied), two were absent (ToolMissing, NotInstalled), and
    // AlreadyInState and Done belong to neither count.
    report.steps = {
        {StepKind::Command, L"proxycfg -d", StepResult::ToolMissing, 2},
        {StepKind::Command, L"netsh rpc reset", StepResult::ExitCode, 1},
        {StepKind::StopService, L"Messenger", StepResult::NotInstalled, 1060},
        {StepKind::StopService, L"Dhcp", StepResult::AlreadyInState, 1062},
        {StepKind::StartService, L"Dhcp", StepResult::AccessDenied, 5},
        {StepKind::Command, L"ipconfig /renew", StepResult::Done, 0},
    };
    EXPECT_EQ(report.FailedCount(), 2u);
    EXPECT_EQ(report.AbsentCount(), 2u);
    const auto failures = report.Failures();
    // Must stop the test on a wrong size, since the next lines index both entries.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0]->subject, L"netsh rpc reset");
    // Dhcp is the subject of two steps; its stop was AlreadyInState, so the failure is the start,
    // listed second as in steps.
    EXPECT_EQ(failures[1]->subject, L"Dhcp");
}

}  // namespace
}  // namespace tolvaro::engine
