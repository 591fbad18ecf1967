// "Run All Command " answered Yes, end to end (the services programme alone is
// in services_by_hand_wine_test.cpp). It shares the prefix's services with
// other tests: RESOURCE_LOCK services.
#include <gtest/gtest.h>

#include "engine/lists.h"
#include "tolvaro_fixture.h"

namespace tolvaro::main_window {
namespace {

using ServicesAnsweredYes = WithTestServices;

TEST_F(ServicesAnsweredYes, RunAllAsksForTheLogOffBeforeItsMessageAndAccountsForFailedTools) {
    rig::ScopedEnv fail{L"TOLVARO_FAKE_FAIL", L"advfirewall"};
    ASSERT_TRUE(StartWithMainWindow());
    const auto logOff = RunAndReadResult(pinned::kRunAll);
    ASSERT_TRUE(logOff);
    EXPECT_EQ(firstQuestion->text, pinned::kRunAllQuestion);
    EXPECT_EQ(logOff->text,
              pinned::kLogOffQuestion);
    EXPECT_EQ(logOff->icon, rig::BoxIcon::Information) << Describe(*logOff);
    EXPECT_EQ(logOff->buttons, kYesNo);
    // The whole programme has run by now.
    EXPECT_EQ(run.StatusText(), L" Start Services : wuauserv");
    ASSERT_TRUE(run.Answer(*logOff, IDNO));

    const auto failed = NextBox();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->text, L"Log-off current user failed..");
    EXPECT_EQ(failed->icon, rig::BoxIcon::Information) << Describe(*failed);
    EXPECT_EQ(failed->buttons, kOk);
    ASSERT_TRUE(run.Answer(*failed, IDOK));

    const auto result = NextBox();
    ASSERT_TRUE(result);
    const std::wstring& text = result->text;
    EXPECT_EQ(text.substr(0, text.find(L'\n')), L"Success Executed all network reset command and services");
    // Its Winsock and IP resets ran: a restart completes them, which the log-off does not.
    EXPECT_NE(text.find(kRestartCompletes + L"\n\n"), std::wstring::npos) << rig::ToUtf8(text);
    EXPECT_NE(text.find(L"\n- netsh advfirewall reset: exit code 7\n"), std::wstring::npos) << rig::ToUtf8(text);
    EXPECT_NE(text.find(L"\n- netsh advfirewall reset set allprofiles state ON: exit code 7\n"), std::wstring::npos)
        << rig::ToUtf8(text);
    EXPECT_EQ(result->icon, rig::BoxIcon::Exclamation) << Describe(*result);
    ASSERT_TRUE(run.Answer(*result, IDOK));
    EXPECT_EQ(run.StatusText(), L" Start Services : wuauserv");  // the full programme writes no status of its own

    // Services stopped, every tool this Windows has, services started; TapiSrv
    // is asked twice each way, but the second stop finds it stopped.
    ASSERT_TRUE(TestServicesRunning());
    EXPECT_EQ(ServiceRequestsSinceSetUp(),
              (std::vector<std::wstring>{L"stop TapiSrv", L"stop Netman", L"start TapiSrv", L"start Netman"}));
    std::vector<std::wstring> expected;
    for (const auto& entry : engine::BuildFullCommandList(folder))
        if (entry != L"proxycfg -d") expected.push_back(entry);
    std::vector<std::wstring> ran;
    for (const auto& start : Starts()) {
        ran.push_back(start[4]);
        EXPECT_EQ(start[2], L"hidden") << rig::ToUtf8(start[4]);
    }
    EXPECT_EQ(ran, expected);
    const auto tools = Starts();
    ASSERT_FALSE(tools.empty());
    for (const auto& r : rig::ServiceRecordsSince(mark_)) {
        if (r[0] == L"stop") EXPECT_LT(r.time, tools.front().time) << rig::ToUtf8(r[1]);
        else EXPECT_GT(r.time, tools.back().time) << rig::ToUtf8(r[1]);
    }
}

}  // namespace
}  // namespace tolvaro::main_window
