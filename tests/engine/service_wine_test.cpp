// Single service requests against a real service under Wine. The rig
// registers its test service as Netman and TapiSrv, which record each stop
// and start; the programmes that walk the lists are run end to end by the
// main window's tests.
#include <functional>

#include "engine_fixture.h"
#include "main_window/result_text.h"
#include "platform/win32/unique_handle.h"
#include "rig/test_service_control.h"

namespace tolvaro::engine {
namespace {

class ServicesOnWine : public EngineOnWine {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig::EnsureServiceRunning(L"Netman"));
        mark_ = rig::Now();
    }
    std::vector<std::wstring> ServiceRequestsSinceSetUp() const { return rig::ServiceRequestsSince(mark_); }
    unsigned long long mark_ = 0;
};

// Each request in turn, against the state the one before it left.
TEST_F(ServicesOnWine, EachRequestReachesTheServiceAndAStateItAlreadyHasIsNoFailure) {
    auto ctx = Context();
    struct Case { ServiceRequest request; const wchar_t* name; StepResult result; DWORD stateAfter; };
    const Case cases[] = {
        {ServiceRequest::Stop, L"Netman", StepResult::Done, SERVICE_STOPPED},
        {ServiceRequest::Stop, L"Netman", StepResult::AlreadyInState, SERVICE_STOPPED},
        {ServiceRequest::Start, L"Netman", StepResult::Done, SERVICE_RUNNING},
        {ServiceRequest::Start, L"Netman", StepResult::AlreadyInState, SERVICE_RUNNING},
        {ServiceRequest::Stop, L"NoSuchServiceHere", StepResult::NotInstalled, 0},
    };
    for (const auto& c : cases) {
        const bool stop = c.request == ServiceRequest::Stop;
        const auto step = stop ? StopServiceByName(ctx, c.name) : StartServiceByName(ctx, c.name);
        EXPECT_EQ(step.result, c.result) << (stop ? "stop " : "start ") << rig::ToUtf8(c.name) << ": "
                                         << rig::ToUtf8(DescribeResult(step));
        EXPECT_FALSE(IsFailure(step.result));
        if (c.stateAfter) {
            ASSERT_TRUE(rig::WaitForServiceState(c.name, c.stateAfter)) << rig::ToUtf8(c.name);
        }
    }
    EXPECT_EQ(ServiceRequestsSinceSetUp(), (std::vector<std::wstring>{L"stop Netman", L"start Netman"}));
}

// Windows says 1058, which the result message words as "disabled".
TEST_F(ServicesOnWine, ADisabledServiceIsReportedAsDisabled) {
    win32::UniqueService manager{::OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT)};
    win32::UniqueService service{::OpenServiceW(manager.get(), L"Netman", SERVICE_CHANGE_CONFIG)};
    ASSERT_TRUE(service);
    auto ctx = Context();
    ASSERT_EQ(StopServiceByName(ctx, L"Netman").result, StepResult::Done);
    ASSERT_TRUE(rig::WaitForServiceState(L"Netman", SERVICE_STOPPED));
    const auto configure = [&](DWORD startType) {
        return ::ChangeServiceConfigW(service.get(), SERVICE_NO_CHANGE, startType, SERVICE_NO_CHANGE, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    ASSERT_TRUE(configure(SERVICE_DISABLED));
    const auto step = StartServiceByName(ctx, L"Netman");
    configure(SERVICE_DEMAND_START);
    EXPECT_EQ(step.result, StepResult::Disabled);
    EXPECT_EQ(DescribeResult(step), L"disabled");
    EXPECT_EQ(ServiceRequestsSinceSetUp(), std::vector<std::wstring>{L"stop Netman"});
}

class WatchedStatus final : public IStatusLine {
public:
    std::function<void(std::wstring_view)> seen;
    void SetSubCaption(std::wstring_view text) override { seen(text); }
};

// How Netman dies: with a code of its own (Windows' exit code is then 1066,
// "service-specific"), or with a plain Windows exit code.
struct Death {
    const char* name;
    const wchar_t* arguments;
    const wchar_t* outcome;
};

void PrintTo(const Death& d, std::ostream* os) { *os << d.name; }

// The test service as failing ones are: Netman stops by itself right after its
// start reported running (or as the mode given says), TapiSrv stays
// stop-pending until the test lets it go.
class ServicesThatMisbehave : public ServicesOnWine {
protected:
    // netmanMode: what Netman does from its next start on.
    explicit ServicesThatMisbehave(const wchar_t* netmanMode) : netmanMode_(netmanMode) {}
    void SetUp() override {
        ServicesOnWine::SetUp();  // Netman runs as it always does
        if (HasFatalFailure()) return;
        ASSERT_TRUE(mayStop_ && mayRun_);
        ASSERT_TRUE(rig::EnsureServiceRunning(L"TapiSrv"));
        ASSERT_TRUE(rig::RunTestServiceAs(L"TapiSrv", L" --lingers"));
        ASSERT_TRUE(rig::RestartTestService(L"TapiSrv"));
        ASSERT_TRUE(rig::RunTestServiceAs(L"Netman", netmanMode_));
        mark_ = rig::Now();
    }
    void TearDown() override {
        ::SetEvent(mayStop_.get());
        ::SetEvent(mayRun_.get());
        for (const wchar_t* name : {L"Netman", L"TapiSrv"}) {
            EXPECT_TRUE(rig::RunTestServiceAs(name, L"")) << rig::ToUtf8(name);
            EXPECT_TRUE(rig::RestartTestService(name)) << rig::ToUtf8(name);
        }
    }
    const wchar_t* netmanMode_;
    win32::UniqueHandle mayStop_{::CreateEventW(nullptr, TRUE, FALSE, rig::LingerEventName(L"TapiSrv").c_str())};
    win32::UniqueHandle mayRun_{::CreateEventW(nullptr, TRUE, FALSE, rig::LingerEventName(L"Netman").c_str())};
};

// Netman dies in each of the ways a service can.
class MisbehavingServices : public ServicesThatMisbehave, public ::testing::WithParamInterface<Death> {
protected:
    MisbehavingServices() : ServicesThatMisbehave(GetParam().arguments) {}
};

// Each step confirmed by the service's state after its pause, and the result message says which did not take.
TEST_P(MisbehavingServices, TheServicesProgrammeNamesTheServiceThatDiedAndTheOneStillStopping) {
    WatchedStatus watched;
    // TapiSrv's stop has been looked at by the time its status shows: it may stop now, before its start.
    watched.seen = [&](std::wstring_view text) {
        if (text != L"Stop Services : TapiSrv") return;
        ::SetEvent(mayStop_.get());
        EXPECT_TRUE(rig::WaitForServiceState(L"TapiSrv", SERVICE_STOPPED));
    };
    EngineContext ctx{processes, services, pause, shell, watched, folder, win32::SystemFolder(), win32::ToolFolder()};
    const RunReport report = RestartNetworkServices(ctx);
    const std::wstring message =
        main_window::ResultMessage(L"Windows Network Services had been restarted.", report, true);

    struct Case { const wchar_t* step; const wchar_t* outcome; bool listed; };
    const Case cases[] = {
        {L"start Netman", GetParam().outcome, true},  // died
        {L"stop TapiSrv", L"still stopping", true},
        {L"start TapiSrv", L"done", false},                                // runs on
    };
    for (const auto& c : cases) {
        std::wstring outcome = L"no such step";
        for (const auto& step : report.steps)
            if (main_window::StepLabel(step) == c.step) outcome = DescribeResult(step);
        EXPECT_EQ(outcome, c.outcome) << rig::ToUtf8(c.step);
        const std::wstring line = L"\n- " + std::wstring(c.step) + L": " + c.outcome + L"\n";
        EXPECT_EQ(message.find(line) != std::wstring::npos, c.listed) << rig::ToUtf8(message);
    }
    EXPECT_EQ(ServiceRequestsSinceSetUp(), (std::vector<std::wstring>{L"stop Netman", L"stop TapiSrv", L"start Netman",
                                                                      L"died Netman", L"start TapiSrv"}));
}

INSTANTIATE_TEST_SUITE_P(
    Deaths, MisbehavingServices,
    ::testing::Values(Death{"OwnCode", L" --dies 42", L"did not keep running (exit code 42)"},
                      Death{"WindowsCode", L" --dies-with-error 1067", L"did not keep running (exit code 1067)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Services that stay pending: TapiSrv's stop until the programme has ended,
// Netman's start as well.
class PendingServices : public ServicesThatMisbehave {
protected:
    PendingServices() : ServicesThatMisbehave(L" --stays-starting") {}
};

// A start while the stop is still pending never started it anew; a start still
// pending at the end is not done. Both are named so among the failed steps.
TEST_F(PendingServices, AStartWhileItsStopIsPendingAndAStartPendingToTheEndAreNamedSo) {
    auto ctx = Context();
    const RunReport report = RestartNetworkServices(ctx);
    const std::wstring message =
        main_window::ResultMessage(L"Windows Network Services had been restarted.", report, true);
    for (const wchar_t* line : {L"\n- stop TapiSrv: still stopping", L"\n- start TapiSrv: was still stopping",
                                L"\n- start Netman: still starting"})
        EXPECT_NE(message.find(line), std::wstring::npos) << rig::ToUtf8(line) << " in:\n" << rig::ToUtf8(message);
}

}  // namespace
}  // namespace tolvaro::engine
