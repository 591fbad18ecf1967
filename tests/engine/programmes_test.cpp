#include "engine/programmes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lists.h"

namespace tolvaro::engine {
namespace {

// Records every call through the seam, in order; consecutive 1 ms sleeps are
// folded into one "pause N" so the interleaving reads plainly.
class RecordingSystem final : public IProcessRunner, public IServiceManager, public IPauseHost,
                              public IShellLauncher, public IStatusLine, public ILogOffOffer {
public:
    std::vector<std::wstring> log;
    std::uint32_t now = 1000;
    ProcessResult nextProcess{true, 0, 0, false};

    ProcessResult RunHiddenAndWait(const std::wstring& app, const std::wstring& line) override {
        Add(L"run " + app + L"|" + line);
        return nextProcess;
    }
    ServiceCallResult Send(ServiceRequest request, const std::wstring& name) override {
        Add((request == ServiceRequest::Stop ? L"stop " : L"start ") + name);
        return {true, 0};
    }
    std::uint32_t TickCount() override { return now; }
    void HandlePendingEvents() override {}
    // Each wait ends after a millisecond, as if an event had come in.
    void WaitForEvents(std::uint32_t) override {
        ++now;
        if (!log.empty() && log.back().rfind(L"pause ", 0) == 0)
            log.back() = L"pause " + std::to_wstring(std::stoul(log.back().substr(6)) + 1);
        else
            log.push_back(L"pause 1");
    }
    ProcessResult Launch(const ShellLaunch& l) override {
        Add(L"shell " + l.file + L"|" + l.parameters + L"|" + l.directory + (l.visible ? L"|shown" : L"|hidden") +
            (l.wait ? L"|wait " + std::to_wstring(l.timeoutMs) : L""));
        return {true, 0, 0, false};
    }
    void SetSubCaption(std::wstring_view text) override { Add(L"status " + std::wstring(text)); }
    void OfferLogOff() override { Add(L"logoff?"); }

    EngineContext Context(std::wstring folder = L"C:\\Apps\\Tol varo") {
        return {*this, *this, *this, *this, *this, std::move(folder), L"C:\\windows\\system32",
                L"C:\\windows\\system32"};
    }

private:
    void Add(std::wstring entry) { log.push_back(std::move(entry)); }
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
        steps.push_back(L"run C:\\windows\\system32\\" + command.substr(0, command.find(L' ')) + L".exe|" + command);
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

TEST(Programmes, ResetCommandsTakeTheSnapshotFirstThenRunEveryCommandWithoutPause) {
    RecordingSystem sys;
    auto ctx = sys.Context();
    const auto report = RunResetCommands(ctx);
    const std::vector<std::wstring> snapshot{
        L"shell C:\\windows\\system32\\CMD.exe| /C ipconfig /all > \"C:\\Apps\\Tol varo\\GlobalSettings.txt\"|"
        L"C:\\Apps\\Tol varo|hidden|wait 30000",
        L"shell C:\\windows\\system32\\notepad.exe| \"C:\\Apps\\Tol varo\\GlobalSettings.txt\"|C:\\Apps\\Tol varo|shown",
    };
    EXPECT_EQ(sys.log, Concat(snapshot, ExpectedCommandSteps(BuildResetCommandList(L"C:\\Apps\\Tol varo"))));
    EXPECT_EQ(report.steps.size(), 32u);
    EXPECT_EQ(report.steps.front().kind, StepKind::Snapshot);
}

TEST(Programmes, ServiceRestartStopsAllThenStartsAllEachWithItsPause) {
    RecordingSystem sys;
    auto ctx = sys.Context();
    const auto report = RestartNetworkServices(ctx);
    const auto services = BuildRestartServiceList();
    EXPECT_EQ(sys.log, Concat(ExpectedServiceSteps(services, L"stop ", L"status Stop Services : "),
                              ExpectedServiceSteps(services, L"start ", L"status Start Services : ")));
    EXPECT_EQ(report.steps.size(), 40u);
}

TEST(Programmes, FullResetStopsRunsStartsAndEndsWithTheLogOffOffer) {
    RecordingSystem sys;
    auto ctx = sys.Context();
    const auto report = RunFullReset(ctx, sys);
    const auto services = BuildFullServiceList();
    EXPECT_EQ(sys.log, Concat(ExpectedServiceSteps(services, L"stop ", L"status Stop Services : "),
                              ExpectedCommandSteps(BuildFullCommandList(L"C:\\Apps\\Tol varo")),
                              ExpectedServiceSteps(services, L"start ", L"status Start Services : "),
                              std::vector<std::wstring>{L"logoff?"}));
    EXPECT_EQ(report.steps.size(), 23u + 40u + 23u);
}

TEST(Programmes, AFailingStepIsReportedAndTheProgrammeGoesOn) {
    RecordingSystem sys;
    sys.nextProcess = {false, win_error::kFileNotFound, 0, false};
    auto ctx = sys.Context();
    const auto report = RunResetCommands(ctx);
    EXPECT_EQ(report.AbsentCount(), 31u);
    EXPECT_EQ(sys.log.back(), L"status Executed : ipconfig /registerdns");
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
