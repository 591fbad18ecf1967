/*
 * Runs the three repair programmes, the snapshot check, the tool path builder and the pause
 * against a recorder that stands in for the whole system, so no process, service or real clock is
 * touched. A test sets outcomes on the recorder, builds a context from it, runs a programme and
 * then compares two things: the recorder's log with an expected sequence, and the returned report
 * with the expected problems. The expected sequences are built from the same entry lists as the
 * engine uses, so they pin order, pacing and status texts rather than the lists' contents. Failure
 * cases start from the clean sequence and edit it by position or by search, which makes the shape
 * of each step in the builders matter to them.
 */
#include "engine/programmes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/lists.h"

namespace tolvaro::engine {
namespace {

// The space is deliberate test data: it shows that paths built from this folder arrive quoted,
// both in the netsh log argument and in the editor's parameters.
const std::wstring kFolder = L"C:\\Apps\\Tol varo";
const std::wstring kSystem = L"C:\\windows\\system32";
const std::wstring kSnapshot = kFolder + L"\\GlobalSettings.txt";

// Records every call through the seam, in order; consecutive 1 ms sleeps are
// folded into one "pause N" so the interleaving reads plainly. Every call
// succeeds unless the test names its outcome.
class RecordingSystem final : public IProcessRunner, public IServiceManager, public IPauseHost,
                              public IShellLauncher, public IStatusLine, public ILogOffOffer,
                              public ISnapshotConsent {
public:
    // One list serves all the interfaces, so an entry's place shows the order between, say, a
    // service request and a status text. TickCount leaves no entry, and HandlePendingEvents leaves
    // one only for the quit.
    std::vector<std::wstring> log;
    // A simulated clock in milliseconds. Only WaitForEvents moves it, so a pause of 500 costs no
    // real time, and a test may set it close to the 32-bit limit.
    std::uint32_t now = 1000;
    std::map<std::wstring, ProcessResult> processes;    // by command line
    std::map<std::wstring, ServiceCallResult> services;  // by "stop Dhcp", "start Dhcp"
    // The states each read after that request finds, in turn; otherwise stopped after a stop, running after a start.
    std::map<std::wstring, std::vector<ServiceStateRead>> states;
    std::map<std::wstring, ProcessResult> launches;     // by file
    std::map<std::wstring, NameState> names;            // by path
    // A sound run: the name was clear, ipconfig started and ended with 0, and 120 bytes were
    // written. The size matters, because with 0 the check reports that nothing was written and no
    // editor is expected.
    ToolOutputRun snapshot{NameState::Clear, 0, {true, 0, 0, false}, 120, L""};
    bool resetWithoutSnapshot = true;
    // Pauses are counted from 0, so -1 matches none and no quit arrives.
    int quitInPause = -1;                                // from 0; as the real host, it then sleeps out each pause

    ProcessResult RunHiddenAndWait(const std::wstring& app, const std::wstring& line,
                                   const std::wstring& folder) override {
        Add(L"run " + app + L"|" + line + L"|" + folder);
        return Outcome(processes, line, ProcessResult{true, 0, 0, false});
    }
    ToolOutputRun RunHiddenIntoFile(const std::wstring& app, const std::wstring& line, const std::wstring& folder,
                                    const std::wstring& file, std::uint32_t timeoutMs) override {
        // The target file and the time limit are part of the entry, so a change to either breaks
        // the comparison with kSnapshotRun, which expects 30000 ms.
        Add(L"run " + app + L"|" + line + L"|" + folder + L"|into " + file + L"|wait " + std::to_wstring(timeoutMs));
        return snapshot;
    }
    // The hold records when it ends: the tool runs while it lasts.
    HeldLog HoldLog(const std::wstring& path) override {
        Add(L"hold " + path);
        const NameState state = Outcome(names, path, NameState::Clear);
        // A refused hold carries no object, so no release entry can follow it. The codes differ
        // because the reports do: a folder in the way is named without a number, while the other
        // refusals show theirs, here 183.
        if (state != NameState::Clear) return {state, state == NameState::FolderInTheWay ? 0u : 183u, nullptr};
        // The release entry is written by the hold's destructor, so its place in the log shows
        // when the engine let go of the file. The hold refers back to this recorder and must not
        // outlive it.
        return {state, 0, std::make_unique<Hold>(*this, path)};
    }
    bool ResetWithoutSnapshot(const std::wstring& why) override {
        Add(L"ask " + why);
        return resetWithoutSnapshot;
    }
    ServiceCallResult Send(ServiceRequest request, const std::wstring& name) override {
        const std::wstring call = (request == ServiceRequest::Stop ? L"stop " : L"start ") + name;
        Add(call);
        // Noted before the outcome is looked up, so a refused request also counts as the service's
        // last one.
        lastRequest_[name] = call;
        return Outcome(services, call, ServiceCallResult{true, 0});
    }
    ServiceStateRead ReadState(const std::wstring& name) override {
        Add(L"state " + name);
        // The last request decides which queue of states applies, so the reads after "stop Netman"
        // and after "start Netman" can be set apart. A service without a request gets an empty
        // entry here and reads as running.
        const std::wstring& after = lastRequest_[name];
        if (auto found = states.find(after); found != states.end() && !found->second.empty()) {
            const ServiceStateRead read = found->second.front();
            // Each read uses up one queued state. With a single StartPending queued after a start,
            // the first read finds it pending and the next falls through to Running below.
            found->second.erase(found->second.begin());
            return read;
        }
        const bool stopped = after.rfind(L"stop ", 0) == 0;
        return {true, 0, stopped ? ServiceState::Stopped : ServiceState::Running, 0, 0};
    }
    std::uint32_t TickCount() override { return now; }
    void HandlePendingEvents() override {
        // A pause counts as new while the newest entry is something else; once its first wait is
        // logged, further calls belong to the same pause. This relies on pending events being
        // handled before the first wait, and the count moves only when a pause begins.
        const bool pauseBegins = log.empty() || log.back().rfind(L"pause ", 0) != 0;
        if (pauseBegins && pausesBegun_++ == quitInPause) {
            quit_ = true;
            Add(L"quit");
        }
    }
    // Each wait ends after a millisecond, as if an event had come in; after the quit, at the end of the time.
    void WaitForEvents(std::uint32_t timeoutMs) override {
        // Waking after 1 ms forces the caller to loop and work out the time left: a pause of 500
        // takes 500 waits. After the quit one wait may cover the whole remainder, and the log
        // still has to read "pause 500".
        const std::uint32_t waited = quit_ ? timeoutMs : 1;
        now += waited;
        // The number after the six characters of "pause " is the time so far: "pause 41" and a
        // wait of 1 become "pause 42". Any other entry in between starts a new pause.
        if (!log.empty() && log.back().rfind(L"pause ", 0) == 0)
            log.back() = L"pause " + std::to_wstring(std::stoul(log.back().substr(6)) + waited);
        else
            log.push_back(L"pause " + std::to_wstring(waited));
    }
    ProcessResult Launch(const ShellLaunch& l) override {
        Add(L"shell " + l.file + L"|" + l.parameters + L"|" + l.directory + (l.visible ? L"|shown" : L"|hidden"));
        return Outcome(launches, l.file, ProcessResult{true, 0, 0, false});
    }
    void SetSubCaption(std::wstring_view text) override { Add(L"status " + std::wstring(text)); }
    void OfferLogOff() override { Add(L"logoff?"); }

    // The same recorder fills all five interface places, so a context is valid only while its
    // recorder lives. The last two folders start out equal; tests clear one of them to tell the
    // tool folder from the system folder. Programmes that may put a question to the user take the
    // recorder again as a second argument.
    EngineContext Context(std::wstring folder = kFolder) {
        return {*this, *this, *this, *this, *this, std::move(folder), kSystem, kSystem};
    }

private:
    class Hold final : public INameHold {
    public:
        Hold(RecordingSystem& system, std::wstring path) : system_(system), path_(std::move(path)) {}
        ~Hold() override { system_.Add(L"release " + path_); }

    private:
        RecordingSystem& system_;
        std::wstring path_;
    };
    // Keys must match in full, including case and spaces. A key that matches no call raises no
    // error: the call simply gets the default outcome, so a misspelt name in a test shows up as a
    // missing problem.
    template <typename Result>
    static Result Outcome(const std::map<std::wstring, Result>& named, const std::wstring& key, Result otherwise) {
        const auto found = named.find(key);
        return found == named.end() ? otherwise : found->second;
    }
    void Add(std::wstring entry) { log.push_back(std::move(entry)); }
    int pausesBegun_ = 0;
    bool quit_ = false;
    std::map<std::wstring, std::wstring> lastRequest_;  // by service name
};

// Four entries for each service, in this order: request, pause, state read, status text. The pause
// comes before the read to give the service time to change state. Code that edits the sequence by
// index relies on the four.
std::vector<std::wstring> ExpectedServiceSteps(const EntryList& services, const wchar_t* verb, const wchar_t* text) {
    std::vector<std::wstring> steps;
    for (const auto& name : services) {
        steps.push_back(std::wstring(verb) + name);
        steps.push_back(L"pause 500");
        steps.push_back(L"state " + name);
        steps.push_back(std::wstring(text) + name);
    }
    return steps;
}

// The application is the command's first word in the system folder: "netsh winsock reset" expects
// C:\windows\system32\netsh.exe, with the whole command as its line. Without a space, find gives
// npos and substr keeps the entire entry. Where the command names a log file, the hold must
// surround the run and end before the status text.
std::vector<std::wstring> ExpectedCommandSteps(const EntryList& commands) {
    std::vector<std::wstring> steps;
    for (const auto& command : commands) {
        const auto log = LogFileOf(command);
        if (!log.empty()) steps.push_back(L"hold " + log);
        steps.push_back(L"run " + kSystem + L"\\" + command.substr(0, command.find(L' ')) + L".exe|" + command + L"|" +
                        kSystem);
        if (!log.empty()) steps.push_back(L"release " + log);
        steps.push_back(L"status Executed : " + command);
    }
    return steps;
}

// Appends the parts from left to right, which is what keeps the phases of a programme in order.
template <typename... Parts>
std::vector<std::wstring> Concat(const Parts&... parts) {
    std::vector<std::wstring> all;
    (all.insert(all.end(), parts.begin(), parts.end()), ...);
    return all;
}

// ipconfig itself in the system folder, its output into the file, then the editor on it.
const std::wstring kSnapshotRun = L"run C:\\windows\\system32\\ipconfig.exe|ipconfig /all|C:\\windows\\system32|into " +
                                  kSnapshot + L"|wait 30000";
// The path is quoted because the folder contains a space; the blank before the quote is part of
// the parameters and is compared too.
const std::wstring kEditor =
    L"shell C:\\windows\\system32\\notepad.exe| \"C:\\Apps\\Tol varo\\GlobalSettings.txt\"|C:\\windows\\system32|shown";

std::vector<std::wstring> ResetCommandsLog() {
    return Concat(std::vector<std::wstring>{kSnapshotRun, kEditor}, ExpectedCommandSteps(BuildResetCommandList(kFolder)));
}
std::vector<std::wstring> ServiceRestartLog() {
    const auto services = BuildRestartServiceList();
    return Concat(ExpectedServiceSteps(services, L"stop ", L"status Stop Services : "),
                  ExpectedServiceSteps(services, L"start ", L"status Start Services : "));
}
std::vector<std::wstring> FullResetLog() {
    const auto services = BuildFullServiceList();
    return Concat(ExpectedServiceSteps(services, L"stop ", L"status Stop Services : "),
                  ExpectedCommandSteps(BuildFullCommandList(kFolder)),
                  ExpectedServiceSteps(services, L"start ", L"status Start Services : "),
                  std::vector<std::wstring>{L"logoff?"});
}

// The log without the state read that follows each of these requests (a refused request is not confirmed).
std::vector<std::wstring> WithoutReadsAfter(std::vector<std::wstring> log, const std::wstring& request) {
    // The service name is what follows the first space, so "stop Dhcp" leads to "state Dhcp".
    const std::wstring read = L"state " + request.substr(request.find(L' ') + 1);
    // Goes on after each removal because a list may name a service twice, as the full one does
    // with TapiSrv. The search for the read starts at the request, so an earlier read of the same
    // service, such as the one after its stop, stays.
    for (auto at = log.begin(); (at = std::find(at, log.end(), request)) != log.end();) {
        at = std::find(at, log.end(), read);
        if (at != log.end()) at = log.erase(at);
    }
    return log;
}

// The log with one more read of the service, at the end of the programme (before the log-off offer).
std::vector<std::wstring> WithLastLookAt(std::vector<std::wstring> log, const std::wstring& name) {
    const bool full = !log.empty() && log.back() == L"logoff?";
    // The full programme's last entry is the offer, so the read goes in front of it; without an
    // offer it goes at the very end.
    log.insert(full ? log.end() - 1 : log.end(), L"state " + name);
    return log;
}

// The steps that did not simply succeed, as "subject: reason".
std::vector<std::wstring> Problems(const RunReport& report) {
    std::vector<std::wstring> problems;
    for (const auto& step : report.steps)
        if (step.result != StepResult::Done) problems.push_back(step.subject + L": " + DescribeResult(step));
    return problems;
}

TEST(Programmes, ResetCommandsTakeTheSnapshotFirstThenRunEveryCommandWithoutPause) {
    RecordingSystem sys;
    auto ctx = sys.Context();
    const auto report = RunResetCommands(ctx, sys);
    EXPECT_EQ(sys.log, ResetCommandsLog());
    // The snapshot and 31 commands.
    EXPECT_EQ(report.steps.size(), 32u);
    EXPECT_EQ(report.steps.front().kind, StepKind::Snapshot);
    EXPECT_TRUE(Problems(report).empty());
}

TEST(Programmes, ServiceRestartStopsAllThenStartsAllEachWithItsPause) {
    RecordingSystem sys;
    auto ctx = sys.Context();
    const auto report = RestartNetworkServices(ctx);
    EXPECT_EQ(sys.log, ServiceRestartLog());
    // 20 stops and 20 starts; the pauses, reads and status texts are no steps of their own.
    EXPECT_EQ(report.steps.size(), 40u);
    EXPECT_TRUE(Problems(report).empty());
}

TEST(Programmes, FullResetStopsRunsStartsAndEndsWithTheLogOffOffer) {
    RecordingSystem sys;
    auto ctx = sys.Context();
    const auto report = RunFullReset(ctx, sys);
    EXPECT_EQ(sys.log, FullResetLog());
    // Service stops, commands, service starts. The log-off offer adds no step, and this programme
    // takes no snapshot.
    EXPECT_EQ(report.steps.size(), 23u + 40u + 23u);
    EXPECT_TRUE(Problems(report).empty());
}

// Whatever a step meets, the programme takes every later step as it would
// have, each with its status text and its pause, and the report says what it met.
TEST(Programmes, AFailedStepChangesNothingThatFollowsIt) {
    using Log = std::vector<std::wstring>;
    // The whole log is compared in each case, not just the part around the failure, since the
    // claim is about everything that comes after it.
    struct Case {
        const char* what;
        std::function<RunReport(RecordingSystem&)> run;
        std::function<void(RecordingSystem&)> arrange;
        Log expectedLog;
        Log problems;
    };
    const auto resetCommands = [](RecordingSystem& sys) { auto ctx = sys.Context(); return RunResetCommands(ctx, sys); };
    const auto restart = [](RecordingSystem& sys) { auto ctx = sys.Context(); return RestartNetworkServices(ctx); };
    const auto full = [](RecordingSystem& sys) { auto ctx = sys.Context(); return RunFullReset(ctx, sys); };
    Log quitInFourthPause = ServiceRestartLog();
    // The first three services fill entries 0 to 11 and the fourth stop is entry 12, so the quit
    // lands at 13, just ahead of that stop's pause. It has to agree with quitInPause = 3, which
    // also counts from 0.
    quitInFourthPause.insert(quitInFourthPause.begin() + 3 * 4 + 1, L"quit");
    const std::wstring log = kFolder + L"\\RESETIP.LOG";
    Log logInTheWay = ResetCommandsLog();
    const auto held = std::find(logInTheWay.begin(), logInTheWay.end(), L"hold " + log);
    // The range ends before held + 3, so the attempted hold stays in front and the status text
    // stays behind.
    logInTheWay.erase(held + 1, held + 3);  // neither run nor released

    const Case cases[] = {
        {"a folder where netsh writes its log: that step alone is not run, and reported",
         resetCommands, [&](RecordingSystem& sys) { sys.names[log] = NameState::FolderInTheWay; },
         logInTheWay, {L"netsh interface ip reset \"" + log + L"\": not run: a folder has the name of its log"}},
        {"a log that could not be taken from the links made at its name: that step alone is not run",
         resetCommands, [&](RecordingSystem& sys) { sys.names[log] = NameState::Linked; },
         logInTheWay, {L"netsh interface ip reset \"" + log + L"\": not run: its log could not be cleared (error 183)"}},
        {"a stop refused in the middle of the list: still paced, the starts still follow",
         restart, [](RecordingSystem& sys) { sys.services[L"stop Dhcp"] = {true, win_error::kAccessDenied}; },
         WithoutReadsAfter(ServiceRestartLog(), L"stop Dhcp"), {L"Dhcp: access denied"}},
        {"a quit met during a pause: the pause lasts its time and the programme goes on",
         restart, [](RecordingSystem& sys) { sys.quitInPause = 3; },
         quitInFourthPause, {}},
        {"a tool that fails, a service that is disabled, one that is missing",
         full, [](RecordingSystem& sys) {
             sys.processes[L"netsh winsock reset"] = {true, 0, 1, false};
             // The full list names TapiSrv twice, so this one outcome is met twice and reported
             // twice.
             sys.services[L"start TapiSrv"] = {true, win_error::kServiceDisabled};
             // Only the stop is named. The later start of Messenger succeeds as usual, which is
             // why it appears once among the problems.
             sys.services[L"stop Messenger"] = {true, win_error::kServiceDoesNotExist};
         },
         WithoutReadsAfter(WithoutReadsAfter(FullResetLog(), L"stop Messenger"), L"start TapiSrv"),
         {L"Messenger: not installed", L"netsh winsock reset: exit code 1", L"TapiSrv: disabled",
          L"TapiSrv: disabled"}},
        {"a service that stopped again after its start, with its own exit code",
         restart, [](RecordingSystem& sys) {
             // With the service-specific error the number reported is the service's own, 42.
             // Otherwise the general exit code is shown, as with 1067 further down.
             sys.states[L"start Netman"] = {{true, 0, ServiceState::Stopped, win_error::kServiceSpecificError, 42}};
         },
         ServiceRestartLog(), {L"Netman: did not keep running (exit code 42)"}},
        {"a service still stopping when looked at",
         restart, [](RecordingSystem& sys) { sys.states[L"stop Netman"] = {{true, 0, ServiceState::StopPending, 0, 0}}; },
         ServiceRestartLog(), {L"Netman: still stopping"}},
        {"a state that cannot be read: the step as its request made it",
         restart, [](RecordingSystem& sys) {
             // A failed read is no evidence against the service: both requests were accepted, so
             // both steps count as done and no problem is expected.
             sys.states[L"stop Netman"] = {{false, win_error::kAccessDenied}};
             sys.states[L"start Netman"] = {{false, win_error::kAccessDenied}};
         },
         ServiceRestartLog(), {}},
        {"a service still starting: looked at once more at the end, and stopped by then",
         restart, [](RecordingSystem& sys) {
             // The first state answers the read after the start, the second the one at the
             // programme's end. The later finding replaces the earlier, so a single problem is
             // reported and not "still starting" as well.
             sys.states[L"start TapiSrv"] = {{true, 0, ServiceState::StartPending, 0, 0},
                                             {true, 0, ServiceState::Stopped, 1067, 0}};
         },
         WithLastLookAt(ServiceRestartLog(), L"TapiSrv"), {L"TapiSrv: did not keep running (exit code 1067)"}},
        {"a service still starting at the end: not done",
         restart, [](RecordingSystem& sys) {
             sys.states[L"start TapiSrv"] = {{true, 0, ServiceState::StartPending, 0, 0},
                                             {true, 0, ServiceState::StartPending, 0, 0}};
         },
         WithLastLookAt(ServiceRestartLog(), L"TapiSrv"), {L"TapiSrv: still starting"}},
        {"a start while its stop is still pending: it was still stopping",
         restart, [](RecordingSystem& sys) {
             // The read after the start finds the old stop unfinished. That is worded differently
             // from a start in progress and earns no second look at the end, so the expected log
             // is the plain one.
             sys.states[L"stop Netman"] = {{true, 0, ServiceState::StopPending, 0, 0}};
             sys.states[L"start Netman"] = {{true, 0, ServiceState::StopPending, 0, 0}};
         },
         ServiceRestartLog(), {L"Netman: still stopping", L"Netman: was still stopping"}},
        {"a service still starting that runs at the end",
         restart, [](RecordingSystem& sys) {
             sys.states[L"start TapiSrv"] = {{true, 0, ServiceState::StartPending, 0, 0}};
         },
         WithLastLookAt(ServiceRestartLog(), L"TapiSrv"), {}},
        {"the full programme looks again before it offers the log-off",
         full, [](RecordingSystem& sys) {
             sys.states[L"start PlugPlay"] = {{true, 0, ServiceState::StartPending, 0, 0},
                                              {true, 0, ServiceState::Stopped, win_error::kServiceSpecificError, 3}};
         },
         WithLastLookAt(FullResetLog(), L"PlugPlay"), {L"PlugPlay: did not keep running (exit code 3)"}},
    };
    // Each case gets a fresh recorder, because queued states, the pause count and the clock are
    // used up by a run.
    for (const auto& c : cases) {
        RecordingSystem sys;
        c.arrange(sys);
        const RunReport report = c.run(sys);
        EXPECT_EQ(sys.log, c.expectedLog) << c.what;
        EXPECT_EQ(Problems(report), c.problems) << c.what;
    }
}

// Before the first reset: a snapshot that did not save the settings asks; No
// ends the programme there, Yes goes on as after a sound one.
TEST(Programmes, AFailedSnapshotAsksBeforeAnyResetNoStopsThereYesGoesOn) {
    for (const bool yes : {false, true}) {
        RecordingSystem sys;
        sys.snapshot = {NameState::Clear, 0, {true, 0, 0, true}, 0, L""};  // timed out, wrote nothing: no editor
        sys.resetWithoutSnapshot = yes;
        auto ctx = sys.Context();
        const auto report = RunResetCommands(ctx, sys);
        std::vector<std::wstring> expected{kSnapshotRun, L"ask ipconfig did not finish in time"};
        if (yes) expected = Concat(expected, ExpectedCommandSteps(BuildResetCommandList(kFolder)));
        EXPECT_EQ(sys.log, expected) << yes;
        // The report says that the programme was broken off, which the number of steps alone would
        // not explain. The timed-out snapshot is listed with either answer.
        EXPECT_EQ(report.stopped, !yes);
        EXPECT_EQ(report.steps.size(), yes ? 32u : 1u);
        EXPECT_EQ(Problems(report), std::vector<std::wstring>{L"ipconfig /all: timed out"});
    }
    // What it wrote before it failed is shown, before the question.
    RecordingSystem sys;
    sys.snapshot = {NameState::Clear, 0, {true, 0, 1, false}, 80, L""};
    sys.resetWithoutSnapshot = false;
    auto ctx = sys.Context();
    RunResetCommands(ctx, sys);
    EXPECT_EQ(sys.log, (std::vector<std::wstring>{kSnapshotRun, kEditor, L"ask ipconfig ended with an error (exit code 1)"}));
}

// What the snapshot's run met, and what the user is told of it.
TEST(SnapshotCheck, SoundOnlyWhenTheFileIsNewAndIpconfigEndedInTimeWithZeroAndWrote) {
    struct Case {
        ToolOutputRun run;
        StepResult result;
        std::uint32_t code;
        const wchar_t* why;  // empty: sound
    };
    const ProcessResult ok{true, 0, 0, false};
    // For a tool that was never run. The first rows use it to show that a problem with the file's
    // name is reported as such, not as a failed start.
    const ProcessResult none{};
    // The rows follow the order in which the causes take precedence: the name, the start, the
    // wait, the exit code, the size. A system message goes into the brackets without its final
    // full stop, and an empty one is replaced by the number, as in "error 1234". A failed wait
    // shares the TimedOut result but keeps its code, here 6.
    const Case cases[] = {
        {{NameState::Clear, 0, ok, 1, L""}, StepResult::Done, 0, L""},
        {{NameState::FolderInTheWay, 0, none, 0, L""}, StepResult::NotWritten, 0,
         L"the file could not be written (a folder of that name is in the way)"},
        {{NameState::Linked, 0, none, 0, L""}, StepResult::NotWritten, 0,
         L"the file could not be written (it has a second name elsewhere, a link)"},
        {{NameState::Failed, 32, none, 0, L"The process cannot access the file because it is being used by another process."},
         StepResult::NotWritten, 32,
         L"the file could not be written (The process cannot access the file because it is being used by another process)"},
        {{NameState::Failed, 1234, none, 0, L""}, StepResult::NotWritten, 1234, L"the file could not be written (error 1234)"},
        {{NameState::Clear, 0, {false, 2, 0, false}, 0, L"The system cannot find the file specified."},
         StepResult::NotStarted, 2, L"ipconfig could not be started (The system cannot find the file specified)"},
        {{NameState::Clear, 0, {true, 0, 0, true}, 40, L""}, StepResult::TimedOut, 0, L"ipconfig did not finish in time"},
        {{NameState::Clear, 0, {true, 6, 0, false}, 40, L""}, StepResult::TimedOut, 6,
         L"ipconfig could not be waited for (error 6)"},
        {{NameState::Clear, 0, {true, 0, 1, false}, 40, L""}, StepResult::ExitCode, 1,
         L"ipconfig ended with an error (exit code 1)"},
        {{NameState::Clear, 0, ok, 0, L""}, StepResult::WroteNothing, 0, L"ipconfig wrote nothing"},
    };
    for (const auto& c : cases) {
        const SnapshotCheck check = CheckSnapshot(c.run);
        EXPECT_EQ(check.step.kind, StepKind::Snapshot);
        EXPECT_EQ(check.step.subject, L"ipconfig /all");
        // The wide text is narrowed character by character for the failure message, which suits
        // the plain ASCII used in the table.
        EXPECT_EQ(check.step.result, c.result) << std::string(c.why, c.why + std::wcslen(c.why));
        EXPECT_EQ(check.step.code, c.code);
        EXPECT_EQ(check.failure, c.why);
        // Ties the two outputs together: there is a text for the user exactly when the step counts
        // as a failure.
        EXPECT_EQ(IsFailure(check.step.result), !check.failure.empty());
    }
}

TEST(Programmes, WithoutAToolFolderNoToolStartsAndEachCommandIsReportedNotStarted) {
    RecordingSystem sys;
    auto ctx = sys.Context();
    ctx.toolFolder.clear();
    const auto reset = RunResetCommands(ctx, sys);
    // Uses the same recorder, so the log checked below holds both programmes one after the other.
    const auto full = RunFullReset(ctx, sys);
    std::size_t statusTexts = 0;
    for (const auto& entry : sys.log) {
        // The snapshot's ipconfig comes from the system folder, which is still known.
        if (entry != kSnapshotRun) {
            // rfind from position 0 tests the start of the entry: 0 means it begins with "run ",
            // and any other result means it does not.
            EXPECT_NE(entry.rfind(L"run ", 0), 0u) << std::string(entry.begin(), entry.end());
        }
        if (entry.rfind(L"status Executed : ", 0) == 0) ++statusTexts;
    }
    EXPECT_EQ(statusTexts, 31u + 40u);  // each still reported on the status line
    std::size_t commands = 0;
    for (const auto* report : {&reset, &full}) {
        for (const auto& step : report->steps) {
            // The snapshot and the service steps do not depend on the tool folder, so they are
            // left out of the count.
            if (step.kind != StepKind::Command) continue;
            ++commands;
            EXPECT_EQ(step.result, StepResult::NotStarted);
            EXPECT_EQ(step.code, win_error::kPathNotFound);
            EXPECT_TRUE(IsFailure(step.result));
        }
    }
    EXPECT_EQ(commands, 31u + 40u);
}

TEST(Programmes, WithoutASystemFolderNothingIsLaunchedFromElsewhere) {
    RecordingSystem sys;
    auto ctx = sys.Context();
    // The tool folder is still set here, so the refusals below come from the missing system folder
    // alone.
    ctx.systemFolder.clear();
    const auto snapshot = SaveSettingsSnapshot(ctx);
    EXPECT_TRUE(sys.log.empty());
    EXPECT_TRUE(IsFailure(snapshot.step.result));
    EXPECT_EQ(snapshot.failure, L"ipconfig could not be started (the system folder is unknown)");
    // Nor a tool, which would run in the program's folder.
    EXPECT_EQ(RunAndWait(ctx, L"netsh winsock reset").result, StepResult::NotStarted);
    EXPECT_TRUE(sys.log.empty());
}

TEST(Programmes, ToolApplicationNameIsTheEntrysFirstWordInTheToolFolder) {
    EXPECT_EQ(ToolApplicationName(L"C:\\Windows\\Sysnative", L"nbtstat -RR"), L"C:\\Windows\\Sysnative\\nbtstat.exe");
    EXPECT_EQ(ToolApplicationName(L"C:\\Windows\\system32", L"netsh"), L"C:\\Windows\\system32\\netsh.exe");
    EXPECT_EQ(ToolApplicationName(L"", L"netsh winsock reset"), L"");  // never "\\netsh.exe" at the drive's root
}

TEST(PauseWithEvents, EndsAfterTheRequestedTimeAlsoAcrossTheTickWrap) {
    // From 0xFFFFFF00 the counter wraps after 256 ms and the pause ends at 244; from 0xFFFFFFFF it
    // wraps on the first millisecond. Elapsed time taken as an unsigned difference survives this,
    // whereas comparing with an end time of 244 would finish at once.
    for (const std::uint32_t start : {1000u, 0xFFFFFF00u, 0xFFFFFFFFu}) {
        RecordingSystem sys;
        sys.now = start;
        PauseWithEvents(sys, 500);
        EXPECT_EQ(sys.log, std::vector<std::wstring>{L"pause 500"}) << start;
    }
    RecordingSystem sys;
    PauseWithEvents(sys, 0);
    // A pause of zero must not wait even once, since a single wait would already log "pause 1".
    EXPECT_TRUE(sys.log.empty());
}

}  // namespace
}  // namespace tolvaro::engine
