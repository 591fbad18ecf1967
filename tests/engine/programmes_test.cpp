#include "engine/programmes.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/lists.h"

namespace tolvaro::engine {
namespace {

const std::wstring kFolder = L"C:\\Apps\\Tol varo";
const std::wstring kSystem = L"C:\\windows\\system32";
const std::wstring kCmd = kSystem + L"\\CMD.exe";

// Records every call through the seam, in order; consecutive 1 ms sleeps are
// folded into one "pause N" so the interleaving reads plainly. Every call
// succeeds unless the test names its outcome.
class RecordingSystem final : public IProcessRunner, public IServiceManager, public IPauseHost,
                              public IShellLauncher, public IStatusLine, public ILogOffOffer {
public:
    std::vector<std::wstring> log;
    std::uint32_t now = 1000;
    std::map<std::wstring, ProcessResult> processes;    // by command line
    std::map<std::wstring, ServiceCallResult> services;  // by "stop Dhcp", "start Dhcp"
    std::map<std::wstring, ProcessResult> launches;     // by file
    int quitInPause = -1;                                // from 0; as the real host, it then sleeps out each pause

    ProcessResult RunHiddenAndWait(const std::wstring& app, const std::wstring& line) override {
        Add(L"run " + app + L"|" + line);
        return Outcome(processes, line, ProcessResult{true, 0, 0, false});
    }
    ServiceCallResult Send(ServiceRequest request, const std::wstring& name) override {
        const std::wstring call = (request == ServiceRequest::Stop ? L"stop " : L"start ") + name;
        Add(call);
        return Outcome(services, call, ServiceCallResult{true, 0});
    }
    std::uint32_t TickCount() override { return now; }
    void HandlePendingEvents() override {
        const bool pauseBegins = log.empty() || log.back().rfind(L"pause ", 0) != 0;
        if (pauseBegins && pausesBegun_++ == quitInPause) {
            quit_ = true;
            Add(L"quit");
        }
    }
    // Each wait ends after a millisecond, as if an event had come in; after the quit, at the end of the time.
    void WaitForEvents(std::uint32_t timeoutMs) override {
        const std::uint32_t waited = quit_ ? timeoutMs : 1;
        now += waited;
        if (!log.empty() && log.back().rfind(L"pause ", 0) == 0)
            log.back() = L"pause " + std::to_wstring(std::stoul(log.back().substr(6)) + waited);
        else
            log.push_back(L"pause " + std::to_wstring(waited));
    }
    ProcessResult Launch(const ShellLaunch& l) override {
        Add(L"shell " + l.file + L"|" + l.parameters + L"|" + l.directory + (l.visible ? L"|shown" : L"|hidden") +
            (l.wait ? L"|wait " + std::to_wstring(l.timeoutMs) : L""));
        return Outcome(launches, l.file, ProcessResult{true, 0, 0, false});
    }
    void SetSubCaption(std::wstring_view text) override { Add(L"status " + std::wstring(text)); }
    void OfferLogOff() override { Add(L"logoff?"); }

    EngineContext Context(std::wstring folder = kFolder) {
        return {*this, *this, *this, *this, *this, std::move(folder), kSystem, kSystem};
    }

private:
    template <typename Result>
    static Result Outcome(const std::map<std::wstring, Result>& named, const std::wstring& key, Result otherwise) {
        const auto found = named.find(key);
        return found == named.end() ? otherwise : found->second;
    }
    void Add(std::wstring entry) { log.push_back(std::move(entry)); }
    int pausesBegun_ = 0;
    bool quit_ = false;
};

std::vector<std::wstring> ExpectedServiceSteps(const EntryList& services, const wchar_t* verb, const wchar_t* text) {
    std::vector<std::wstring> steps;
    for (const auto& name : services) {
        steps.push_back(std::wstring(verb) + name);
        steps.push_back(L"pause 500");
        steps.push_back(std::wstring(text) + name);
    }
    return steps;
}

std::vector<std::wstring> ExpectedCommandSteps(const EntryList& commands) {
    std::vector<std::wstring> steps;
    for (const auto& command : commands) {
        steps.push_back(L"run " + kSystem + L"\\" + command.substr(0, command.find(L' ')) + L".exe|" + command);
        steps.push_back(L"status Executed : " + command);
    }
    return steps;
}

template <typename... Parts>
std::vector<std::wstring> Concat(const Parts&... parts) {
    std::vector<std::wstring> all;
    (all.insert(all.end(), parts.begin(), parts.end()), ...);
    return all;
}

const std::vector<std::wstring> kSnapshotLaunches{
    L"shell C:\\windows\\system32\\CMD.exe| /C ipconfig /all > \"C:\\Apps\\Tol varo\\GlobalSettings.txt\"|"
    L"C:\\Apps\\Tol varo|hidden|wait 30000",
    L"shell C:\\windows\\system32\\notepad.exe| \"C:\\Apps\\Tol varo\\GlobalSettings.txt\"|C:\\Apps\\Tol varo|shown",
};

std::vector<std::wstring> ResetCommandsLog() {
    return Concat(kSnapshotLaunches, ExpectedCommandSteps(BuildResetCommandList(kFolder)));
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
    const auto report = RunResetCommands(ctx);
    EXPECT_EQ(sys.log, ResetCommandsLog());
    EXPECT_EQ(report.steps.size(), 32u);
    EXPECT_EQ(report.steps.front().kind, StepKind::Snapshot);
    EXPECT_TRUE(Problems(report).empty());
}

TEST(Programmes, ServiceRestartStopsAllThenStartsAllEachWithItsPause) {
    RecordingSystem sys;
    auto ctx = sys.Context();
    const auto report = RestartNetworkServices(ctx);
    EXPECT_EQ(sys.log, ServiceRestartLog());
    EXPECT_EQ(report.steps.size(), 40u);
    EXPECT_TRUE(Problems(report).empty());
}

TEST(Programmes, FullResetStopsRunsStartsAndEndsWithTheLogOffOffer) {
    RecordingSystem sys;
    auto ctx = sys.Context();
    const auto report = RunFullReset(ctx, sys);
    EXPECT_EQ(sys.log, FullResetLog());
    EXPECT_EQ(report.steps.size(), 23u + 40u + 23u);
    EXPECT_TRUE(Problems(report).empty());
}

// Whatever a step meets, the programme takes every later step as it would
// have, each with its status text and its pause, and the report says what it met.
TEST(Programmes, AFailedStepChangesNothingThatFollowsIt) {
    using Log = std::vector<std::wstring>;
    struct Case {
        const char* what;
        std::function<RunReport(RecordingSystem&)> run;
        std::function<void(RecordingSystem&)> arrange;
        Log expectedLog;
        Log problems;
    };
    const auto resetCommands = [](RecordingSystem& sys) { auto ctx = sys.Context(); return RunResetCommands(ctx); };
    const auto restart = [](RecordingSystem& sys) { auto ctx = sys.Context(); return RestartNetworkServices(ctx); };
    const auto full = [](RecordingSystem& sys) { auto ctx = sys.Context(); return RunFullReset(ctx, sys); };
    Log quitInFourthPause = ServiceRestartLog();
    quitInFourthPause.insert(quitInFourthPause.begin() + 3 * 3 + 1, L"quit");

    const Case cases[] = {
        {"the snapshot times out: the editor still opens, the resets still run",
         resetCommands, [](RecordingSystem& sys) { sys.launches[kCmd] = {true, 0, 0, true}; },
         ResetCommandsLog(), {L"ipconfig /all: timed out"}},
        {"the snapshot's interpreter cannot start: a failure, not a missing tool",
         resetCommands, [](RecordingSystem& sys) { sys.launches[kCmd] = {false, win_error::kFileNotFound, 0, false}; },
         ResetCommandsLog(), {L"ipconfig /all: could not start (error 2)"}},
        {"a stop refused in the middle of the list: still paced, the starts still follow",
         restart, [](RecordingSystem& sys) { sys.services[L"stop Dhcp"] = {true, win_error::kAccessDenied}; },
         ServiceRestartLog(), {L"Dhcp: access denied"}},
        {"a quit met during a pause: the pause lasts its time and the programme goes on",
         restart, [](RecordingSystem& sys) { sys.quitInPause = 3; },
         quitInFourthPause, {}},
        {"a tool that fails, a service that is disabled, one that is missing",
         full, [](RecordingSystem& sys) {
             sys.processes[L"netsh winsock reset"] = {true, 0, 1, false};
             sys.services[L"start TapiSrv"] = {true, win_error::kServiceDisabled};
             sys.services[L"stop Messenger"] = {true, win_error::kServiceDoesNotExist};
         },
         FullResetLog(),
         {L"Messenger: not installed", L"netsh winsock reset: exit code 1", L"TapiSrv: disabled",
          L"TapiSrv: disabled"}},
    };
    for (const auto& c : cases) {
        RecordingSystem sys;
        c.arrange(sys);
        const RunReport report = c.run(sys);
        EXPECT_EQ(sys.log, c.expectedLog) << c.what;
        EXPECT_EQ(Problems(report), c.problems) << c.what;
    }
}

TEST(Programmes, WithoutAToolFolderNoToolStartsAndEachCommandIsReportedNotStarted) {
    RecordingSystem sys;
    auto ctx = sys.Context();
    ctx.toolFolder.clear();
    const auto reset = RunResetCommands(ctx);
    const auto full = RunFullReset(ctx, sys);
    std::size_t statusTexts = 0;
    for (const auto& entry : sys.log) {
        EXPECT_NE(entry.rfind(L"run ", 0), 0u) << std::string(entry.begin(), entry.end());
        if (entry.rfind(L"status Executed : ", 0) == 0) ++statusTexts;
    }
    EXPECT_EQ(statusTexts, 31u + 40u);  // each still reported on the status line
    std::size_t commands = 0;
    for (const auto* report : {&reset, &full}) {
        for (const auto& step : report->steps) {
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
    ctx.systemFolder.clear();
    const auto step = SaveSettingsSnapshot(ctx);
    EXPECT_TRUE(sys.log.empty());
    EXPECT_TRUE(IsFailure(step.result));
}

TEST(Programmes, ToolApplicationNameIsTheEntrysFirstWordInTheToolFolder) {
    EXPECT_EQ(ToolApplicationName(L"C:\\Windows\\Sysnative", L"nbtstat -RR"), L"C:\\Windows\\Sysnative\\nbtstat.exe");
    EXPECT_EQ(ToolApplicationName(L"C:\\Windows\\system32", L"netsh"), L"C:\\Windows\\system32\\netsh.exe");
    EXPECT_EQ(ToolApplicationName(L"", L"netsh winsock reset"), L"");  // never "\\netsh.exe" at the drive's root
}

TEST(PauseWithEvents, EndsAfterTheRequestedTimeAlsoAcrossTheTickWrap) {
    for (const std::uint32_t start : {1000u, 0xFFFFFF00u, 0xFFFFFFFFu}) {
        RecordingSystem sys;
        sys.now = start;
        PauseWithEvents(sys, 500);
        EXPECT_EQ(sys.log, std::vector<std::wstring>{L"pause 500"}) << start;
    }
    RecordingSystem sys;
    PauseWithEvents(sys, 0);
    EXPECT_TRUE(sys.log.empty());
}

}  // namespace
}  // namespace tolvaro::engine
