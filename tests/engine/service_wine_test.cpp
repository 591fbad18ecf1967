// Service requests against a real service under Wine. The rig registers its
// test service as Netman and TapiSrv, which record each stop and start.
#include "engine_fixture.h"
#include "platform/win32/unique_handle.h"

namespace tolvaro::engine {
namespace {

class ServicesOnWine : public EngineOnWine {
protected:
    void SetUp() override {
        for (const wchar_t* name : {L"Netman", L"TapiSrv"}) StartTestService(name);
        ::Sleep(300);
        mark_ = rig::Now();
    }
    static void StartTestService(const wchar_t* name) {
        win32::UniqueService manager{::OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT)};
        win32::UniqueService service{::OpenServiceW(manager.get(), name, SERVICE_START)};
        ::StartServiceW(service.get(), 0, nullptr);
    }
    std::vector<rig::Record> ServiceRecordsSinceSetUp() const {
        std::vector<rig::Record> records;
        for (auto& r : rig::ReadRecords(rig::ServiceLogPath()))
            if (r.time >= mark_) records.push_back(std::move(r));
        return records;
    }
    unsigned long long mark_ = 0;
};

TEST_F(ServicesOnWine, RestartStopsThenStartsInListOrderWithHalfSecondPauses) {
    auto ctx = Context();
    const unsigned long long began = rig::Now();
    const auto report = RestartNetworkServices(ctx);
    const double seconds = static_cast<double>(rig::Now() - began) / 1e7;
    ::Sleep(500);  // let the last start reach the service

    const auto records = ServiceRecordsSinceSetUp();
    std::vector<std::wstring> seen;
    for (const auto& r : records) seen.push_back(r[0] + L" " + r[1]);
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"stop Netman", L"stop TapiSrv", L"start Netman", L"start TapiSrv"}));
    if (records.size() == 4) {
        // Netman is 11th and TapiSrv 15th: four half-second pauses apart.
        const double apart = static_cast<double>(records[1].time - records[0].time) / 1e7;
        EXPECT_GE(apart, 1.9);
        EXPECT_LT(apart, 4.0);
    }
    EXPECT_GE(seconds, 20.0);

    ASSERT_EQ(report.steps.size(), 40u);
    const auto& netmanStop = report.steps[10];
    EXPECT_EQ(netmanStop.subject, L"Netman");
    EXPECT_EQ(netmanStop.result, StepResult::Done);
    // Not installed under Wine, yet reported and paced like any other.
    const auto& messenger = report.steps[12];
    EXPECT_EQ(messenger.subject, L"Messenger");
    EXPECT_EQ(messenger.result, StepResult::NotInstalled);
    ASSERT_EQ(status.texts.size(), 40u);
    EXPECT_EQ(status.texts[12], L"Stop Services : Messenger");
    EXPECT_EQ(status.texts[32], L"Start Services : Messenger");
}

TEST_F(ServicesOnWine, StoppingAStoppedServiceIsNoFailure) {
    auto ctx = Context();
    EXPECT_EQ(StopServiceByName(ctx, L"Netman").result, StepResult::Done);
    ::Sleep(500);
    const auto again = StopServiceByName(ctx, L"Netman");
    EXPECT_EQ(again.result, StepResult::AlreadyInState);
    EXPECT_FALSE(IsFailure(again.result));
    EXPECT_EQ(StopServiceByName(ctx, L"NoSuchServiceHere").result, StepResult::NotInstalled);
}

}  // namespace
}  // namespace tolvaro::engine
