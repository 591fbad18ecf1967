// Single service requests against a real service under Wine. The rig
// registers its test service as Netman and TapiSrv, which record each stop
// and start; the programmes that walk the lists are run end to end by the
// main window's tests.
#include "engine_fixture.h"
#include "platform/win32/unique_handle.h"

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

}  // namespace
}  // namespace tolvaro::engine
