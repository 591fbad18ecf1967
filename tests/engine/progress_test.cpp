#include "engine/progress.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/lists.h"
#include "engine/programmes.h"

namespace tolvaro::engine {
namespace {

const std::wstring kFolder = L"C:\\Apps\\Tolvaro";
const std::wstring kSystem = L"C:\\windows\\system32";

// Every call succeeds but those named to fail: command lines, "stop X" or "start X", or "snapshot".
class System final : public IProcessRunner, public IServiceManager, public IPauseHost, public IShellLauncher,
                     public IStatusLine, public ILogOffOffer, public ISnapshotConsent {
public:
    // Entries are compared whole: "start Dhcp" leaves the stop of Dhcp successful, and a command
    // line that differs by one character makes nothing fail.
    std::set<std::wstring> failing;
    std::function<void()> inPause;  // runs once, in the pause it is set for
    // Counts from 0, so 5 means the sixth call of HandlePendingEvents; -1 matches none.
    int pauseOfInner = -1;

    ProcessResult RunHiddenAndWait(const std::wstring&, const std::wstring& line, const std::wstring&) override {
        if (line == L"proxycfg -d") return {false, win_error::kFileNotFound, 0, false};  // not on this Windows
        return {true, 0, failing.count(line) ? 7u : 0u, false};
    }
    ToolOutputRun RunHiddenIntoFile(const std::wstring&, const std::wstring&, const std::wstring&,
                                    const std::wstring&, std::uint32_t) override {
        if (failing.count(L"snapshot")) return {NameState::Clear, 0, {false, win_error::kFileNotFound, 0, false}, 0, L""};
        return {NameState::Clear, 0, {true, 0, 0, false}, 120, L""};
    }
    HeldLog HoldLog(const std::wstring&) override { return {}; }
    // The question before the resets, when the snapshot failed: the programme goes on.
    bool ResetWithoutSnapshot(const std::wstring&) override { return true; }
    ServiceCallResult Send(ServiceRequest request, const std::wstring& name) override {
        const std::wstring call = (request == ServiceRequest::Stop ? L"stop " : L"start ") + name;
        lastRequest_[name] = call;
        return {true, failing.count(call) ? win_error::kAccessDenied : 0};
    }
    // What the reads after a request find, in turn ("start Dhcp"); otherwise the state it asked for.
    std::map<std::wstring, std::vector<ServiceState>> states;
    ServiceStateRead ReadState(const std::wstring& name) override {
        const std::wstring& after = lastRequest_[name];
        auto& queued = states[after];
        const bool stop = after.rfind(L"stop ", 0) == 0;
        ServiceState state = stop                                 ? ServiceState::Stopped
                             : failing.count(L"died " + name) != 0 ? ServiceState::Stopped
                                                                   : ServiceState::Running;
        if (!queued.empty()) {
            state = queued.front();
            queued.erase(queued.begin());
        }
        return {true, 0, state, 0, 0};
    }
    std::uint32_t TickCount() override { return now_; }
    void HandlePendingEvents() override {
        if (inPause && pauses_++ == pauseOfInner) std::exchange(inPause, nullptr)();
    }
    void WaitForEvents(std::uint32_t timeoutMs) override { now_ += timeoutMs; }
    ProcessResult Launch(const ShellLaunch&) override { return {true, 0, 0, false}; }
    void SetSubCaption(std::wstring_view) override {}
    void OfferLogOff() override { offeredWith = shown->empty() ? ProgressView{} : shown->back(); }

    std::vector<ProgressView>* shown = nullptr;
    // Differs from ProgressView{}, so a log-off that is never offered fails the comparison too.
    ProgressView offeredWith{ProgressState::Normal, 99, 99};

private:
    std::uint32_t now_ = 0;
    int pauses_ = 0;
    std::map<std::wstring, std::wstring> lastRequest_;
};

class Display final : public IProgressDisplay {
public:
    void ShowProgress(const ProgressView& view) override { shown.push_back(view); }
    std::vector<ProgressView> shown;
};

enum class Programme { Reset, Services, Full };

struct ProgressCase {
    const char* name;
    Programme programme;
    std::vector<std::wstring> failing;
    std::size_t total;
    std::size_t firstFailed;  // the step, from 1, from which the error state shows; 0: none
};

void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }

// Member order matters: account takes display, and ctx takes system and the address of account, so
// each is declared after what it uses. The links lead back into the same object; a copy would
// still point at the original's parts.
struct ProgrammeRun {
    System system;
    Display display;
    ProgressAccount account{display};
    EngineContext ctx{system, system, system, system, system, kFolder, kSystem, kSystem, kSnapshotTimeoutMs, &account};
    ProgrammeRun() { system.shown = &display.shown; }

    void Start(Programme programme) {
        switch (programme) {
            case Programme::Reset: RunResetCommands(ctx, system); break;
            case Programme::Services: RestartNetworkServices(ctx); break;
            case Programme::Full: RunFullReset(ctx, system); break;
        }
    }
};

// 0 of the total, then each step as it ends, then no progress.
std::vector<ProgressView> Expected(std::size_t total, std::size_t firstFailed) {
    // The result holds total + 2 views. Expected(40, 3) gives 0 of 40, then 1 and 2 as normal, 3
    // to 40 as error, and the empty view last.
    std::vector<ProgressView> views{{ProgressState::Normal, 0, total}};
    for (std::size_t done = 1; done <= total; ++done) {
        // The error state stays once reached, even when later steps succeed.
        const bool failed = firstFailed != 0 && done >= firstFailed;
        views.push_back({failed ? ProgressState::Error : ProgressState::Normal, done, total});
    }
    views.push_back({});
    return views;
}

// Counts from 1 to match firstFailed; the first of equal entries wins, and 0 means the entry is
// absent.
std::size_t Place(const EntryList& list, const std::wstring& entry) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == entry) return i + 1;
    return 0;
}

// Also the length of the stop phase, which comes first: with 20 services, the start at place 3 is
// step 23.
const std::size_t kServices = BuildRestartServiceList().size();
const std::size_t kFullServices = BuildFullServiceList().size();

class ProgressOfEachProgramme : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressOfEachProgramme, CountsItsStepsToItsTotalAndShowsTheErrorFromTheFirstFailure) {
    const ProgressCase& c = GetParam();
    ProgrammeRun run;
    run.system.failing.insert(c.failing.begin(), c.failing.end());
    run.Start(c.programme);
    EXPECT_EQ(run.display.shown, Expected(c.total, c.firstFailed));
    // The log-off is offered once the progress is gone.
    if (c.programme == Programme::Full) {
        EXPECT_EQ(run.system.offeredWith, ProgressView{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressOfEachProgramme,
    ::testing::Values(
        // The snapshot and 31 commands; a tool this Windows lacks is no failure.
        ProgressCase{"ResetClean", Programme::Reset, {}, 32, 0},
        ProgressCase{"ResetSnapshotFails", Programme::Reset, {L"snapshot"}, 32, 1},
        ProgressCase{"ResetWinsockFails", Programme::Reset, {L"netsh winsock reset catalog", L"netsh winsock reset"},
                     32, 1 + Place(BuildResetCommandList(kFolder), L"netsh winsock reset")},
        ProgressCase{"ResetLastFails", Programme::Reset, {L"ipconfig /registerdns"}, 32, 32},
        // 20 stops and 20 starts.
        ProgressCase{"ServicesClean", Programme::Services, {}, 40, 0},
        ProgressCase{"ServicesStartRefused", Programme::Services, {L"start Dhcp"}, 40,
                     kServices + Place(BuildRestartServiceList(), L"Dhcp")},
        // Started, but stopped again when looked at: from that step.
        ProgressCase{"ServicesStartDidNotHold", Programme::Services, {L"died Dhcp"}, 40,
                     kServices + Place(BuildRestartServiceList(), L"Dhcp")},
        // The stops, the commands, the starts.
        ProgressCase{"FullClean", Programme::Full, {}, 2 * kFullServices + BuildFullCommandList(kFolder).size(), 0},
        ProgressCase{"FullCommandFails", Programme::Full, {L"netsh int tcp set global rss=default"},
                     2 * kFullServices + BuildFullCommandList(kFolder).size(),
                     kFullServices + Place(BuildFullCommandList(kFolder), L"netsh int tcp set global rss=default")},
        ProgressCase{"FullFirstStopRefused", Programme::Full, {L"stop " + BuildFullServiceList().front()},
                     2 * kFullServices + BuildFullCommandList(kFolder).size(), 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A start that held when first looked at but not at the programme's end, stopped
// or still starting: the error state from then on.
TEST(Progress, AServiceFoundStoppedOrStillStartingAtTheLastLookShowsTheErrorBeforeTheProgressGoes) {
    for (const ServiceState last : {ServiceState::Stopped, ServiceState::StartPending})
    for (const Programme programme : {Programme::Services, Programme::Full}) {
        ProgrammeRun run;
        // The full programme starts TapiSrv twice; the second start finds it running.
        run.system.states[L"start TapiSrv"] = {ServiceState::StartPending, last};
        if (programme == Programme::Full)
            run.system.states[L"start TapiSrv"].insert(run.system.states[L"start TapiSrv"].begin() + 1,
                                                       ServiceState::Running);
        run.Start(programme);
        const std::size_t total =
            programme == Programme::Services ? 40 : 2 * kFullServices + BuildFullCommandList(kFolder).size();
        std::vector<ProgressView> expected = Expected(total, 0);
        expected.insert(expected.end() - 1, {ProgressState::Error, total, total});
        EXPECT_EQ(run.display.shown, expected) << static_cast<int>(last);
    }
}

TEST(Progress, AProgrammeStartedDuringAPauseShowsItsOwnStepsThenTheOuterOnesResume) {
    ProgrammeRun run;
    // Index 2 is the third stop, hence step 3 of the outer programme. The inner one only runs
    // commands, so this entry cannot fail any of its steps.
    run.system.failing.insert(L"stop " + BuildRestartServiceList()[2]);
    run.system.pauseOfInner = 5;
    run.system.inPause = [&] { run.Start(Programme::Reset); };
    run.Start(Programme::Services);

    // In the sixth step's pause: 5 of 40 are done, the third one failed.
    const std::vector<ProgressView> outer = Expected(40, 3);
    // Normal throughout, although the outer programme has already failed: the error state is not
    // handed on to the inner one.
    std::vector<ProgressView> inner = Expected(32, 0);
    inner.pop_back();  // its end shows the outer programme's progress, not none
    std::vector<ProgressView> expected(outer.begin(), outer.begin() + 6);
    expected.insert(expected.end(), inner.begin(), inner.end());
    // Index 5 is used a second time because 5 of 40, in the error state, is shown again when the
    // inner programme ends. That makes 6 + 33 + 37 = 76 views.
    expected.insert(expected.end(), outer.begin() + 5, outer.end());
    EXPECT_EQ(run.display.shown, expected);
}

}  // namespace
}  // namespace tolvaro::engine
