// Yes to the log-off question, observed for real: under Wine, ExitWindowsEx
// starts wineboot.exe to end the session, and the rig's fake stands in for it.
// RESOURCE_LOCK wineboot.exe. The full programme asks the same question, and
// its test answers No.
#include <gtest/gtest.h>

#include "platform/win32/system_win32.h"
#include "tolvaro_fixture.h"

namespace tolvaro::main_window {
namespace {

// The fake over the prefix's wineboot.exe for the scope's life. Only the
// programs started with TOLVARO_EXTRA_OVERRIDES="wineboot.exe=n" load it (ctest
// gives it to these tests alone); a Wine process takes its overrides from the
// Unix side, so a Windows program cannot set them for its children.
class FakeWineboot {
public:
    FakeWineboot() {
        wchar_t overrides[2048] = L"";
        ::GetEnvironmentVariableW(L"WINEDLLOVERRIDES", overrides, 2048);
        ok_ = std::wstring(overrides).find(L"wineboot.exe=n") != std::wstring::npos &&
              rig::CopyInto(wineboot_, backup_) && rig::CopyInto(rig::RigDir() + L"\\fake_tool.exe", wineboot_) &&
              rig::ReadFileBytes(wineboot_) == rig::ReadFileBytes(rig::RigDir() + L"\\fake_tool.exe");
    }
    ~FakeWineboot() { ::CopyFileW(backup_.c_str(), wineboot_.c_str(), FALSE); }
    // Only then may a test answer Yes: the real wineboot would end the session of every test.
    bool InPlace() const { return ok_; }

private:
    std::wstring wineboot_ = win32::SystemFolder() + L"\\wineboot.exe";
    std::wstring backup_ = rig::NewFolder(L"wineboot") + L"\\wineboot.exe";
    bool ok_ = false;
};

// The log-off requests the fake recorded.
std::vector<rig::Record> LogOffRequests(const std::wstring& log) {
    std::vector<rig::Record> requests;
    for (auto& start : rig::RecordsOf(log, L"start"))
        if (start[1] == L"wineboot") requests.push_back(std::move(start));
    return requests;
}

// ExitWindowsEx starts wineboot and returns without waiting for it.
void ExpectOneLogOffRequest(const std::wstring& log) {
    auto requests = LogOffRequests(log);
    for (int waited = 0; requests.empty() && waited < 10000; waited += 50) {
        ::Sleep(50);
        requests = LogOffRequests(log);
    }
    ASSERT_EQ(requests.size(), 1u);
    const std::wstring& line = requests[0][4];
    EXPECT_NE(line.find(L"--end-session"), std::wstring::npos) << rig::ToUtf8(line);
    EXPECT_EQ(line.find(L"--force"), std::wstring::npos) << rig::ToUtf8(line);
    EXPECT_EQ(line.find(L"--kill"), std::wstring::npos) << rig::ToUtf8(line);
}

using LogOffAnsweredYes = TolvaroTest;

TEST_F(LogOffAnsweredYes, TheLogOffButtonRequestsALogOffAndShowsNothingMore) {
    FakeWineboot wineboot;
    ASSERT_TRUE(wineboot.InPlace());
    ASSERT_TRUE(StartWithMainWindow());
    const auto question = ClickAndRead(pinned::kLogOff);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text, pinned::kLogOffQuestion);
    ASSERT_TRUE(run.Answer(*question, IDYES));

    ExpectOneLogOffRequest(log);
    EXPECT_FALSE(run.WaitForMessageBox(2000));
    EXPECT_TRUE(::IsWindow(run.MainWindow()));  // the session did not really end
}

}  // namespace
}  // namespace tolvaro::main_window
