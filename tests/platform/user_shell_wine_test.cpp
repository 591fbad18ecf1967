// Pages and the editor opened through the desktop's shell, so that they run
// with the user's own rights when Tolvaro runs elevated. Measured under Wine
// 8: every process is elevated (TokenElevation), the desktop's explorer.exe
// too, and its shell answers the whole way from IShellWindows::FindWindowSW
// to IShellDispatch2::ShellExecute. So Tolvaro, seeing no fewer rights there,
// opens pages itself under Wine (the dialogs' page tests), and the way
// through the desktop is tested here on its own.
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/system_win32.h"
#include "platform/win32/user_shell.h"
#include "rig/rig.h"
#include "rig/rig_paths.h"

namespace tolvaro::win32 {
namespace {

TEST(UserShellOnWine, UnderWineTheDesktopHasTheSameRightsSoNothingIsGainedThroughIt) {
    EXPECT_TRUE(ProcessIsElevated());
    EXPECT_EQ(DesktopShellRights(), DesktopRights::Same);
}

struct DesktopCase {
    const char* name;
    std::wstring file, parameters, expectedTool, expectedOpened;
};

void PrintTo(const DesktopCase& c, std::ostream* os) { *os << c.name; }

class ThroughTheDesktop : public ::testing::TestWithParam<DesktopCase> {};

// What the desktop's shell starts has the desktop's environment, not this
// test's: the fake records in the shared log, never in the test's own.
TEST_P(ThroughTheDesktop, TheDesktopsShellStartsIt) {
    const DesktopCase& c = GetParam();
    const std::wstring own = rig::NewLogPath(L"user-shell");
    const rig::ScopedEnv logEnv{L"TOLVARO_RIG_LOG", own};
    const std::wstring shared = TOLVARO_RIG_DIR L"\\logs\\desktop-shell.log";
    const unsigned long long mark = rig::Now();
    ASSERT_TRUE(OpenThroughDesktopShell(c.file, c.parameters, SystemFolder(), SW_SHOWNORMAL));
    bool seen = false;
    for (int waited = 0; !seen && waited < 10000; waited += 50, ::Sleep(50))
        for (const auto& record : rig::RecordsOf(shared, L"opened"))
            seen = seen || (record.time >= mark && record[1] == c.expectedTool && record[2] == c.expectedOpened);
    EXPECT_TRUE(seen) << "not opened by the desktop: " << rig::ToUtf8(c.expectedOpened);
    EXPECT_TRUE(rig::RecordsOf(own, L"opened").empty());
}

// Each address unique to its run, so that another test's record cannot stand for it.
std::wstring Unique(const wchar_t* stem) {
    return stem + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(::GetTickCount());
}
const std::wstring kPage = Unique(L"https://donate.example.net/?run=");
const std::wstring kDocument = L"C:\\tolvaro-rig\\" + Unique(L"GlobalSettings-") + L".txt";

INSTANTIATE_TEST_SUITE_P(
    PageAndEditor, ThroughTheDesktop,
    ::testing::Values(DesktopCase{"Page", kPage, L"", L"browser", kPage},
                      DesktopCase{"EditorOnTheSnapshot", SystemFolder() + L"\\notepad.exe", L" \"" + kDocument + L"\"",
                                  L"notepad", kDocument}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvaro::win32
