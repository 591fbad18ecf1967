// The rig itself, where a prefix or a machine set up wrong would make other
// tests fail for reasons not their own: the fake browser behind web addresses,
// programs started under a user locale, and the count of another process's handles.
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include "rig/driver.h"
#include "rig/rig.h"

namespace {

class WebAddress : public ::testing::TestWithParam<const wchar_t*> {};

TEST_P(WebAddress, OpensInTheFakeBrowserOnce) {
    const std::wstring log = rig::NewLogPath(L"browser");
    rig::ScopedEnv logEnv{L"TOLVARO_RIG_LOG", log};
    const std::wstring address = GetParam();
    const auto result = ::ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    ASSERT_GT(reinterpret_cast<INT_PTR>(result), 32);
    EXPECT_EQ(rig::WaitForOpenedPages(log, 1), std::vector<std::wstring>{address});
    rig::WaitForRecords(log, L"end", 1);
    ::Sleep(500);  // time for a second start, were there one
    EXPECT_EQ(rig::OpenedPages(log), std::vector<std::wstring>{address});
}

INSTANTIATE_TEST_SUITE_P(Schemes, WebAddress,
                         ::testing::Values(L"https://example.test/page", L"http://example.test/page?a=1&b=2"),
                         [](const auto& info) { return info.index == 0 ? "https" : "http"; });

struct LocaleCase {
    const char* name;
    const wchar_t* locale;
    const wchar_t* localeName;
    const wchar_t* dateSeparator;
};

void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class StartedInLocale : public ::testing::TestWithParam<LocaleCase> {};

// A locale glibc lacks falls back to en-US without a word: en-GB tells them apart.
TEST_P(StartedInLocale, TheProgramRunsUnderIt) {
    const LocaleCase& c = GetParam();
    const std::wstring exe = rig::NewFolder(L"locale dir") + L"\\probe.exe";
    ASSERT_TRUE(rig::CopyInto(rig::RigDir() + L"\\fake_tool.exe", exe));
    const std::wstring log = rig::NewLogPath(L"locale");
    rig::ScopedEnv logEnv{L"TOLVARO_RIG_LOG", log};
    rig::ScopedEnv runFor{L"TOLVARO_FAKE_SLEEP_MS", L"1000"};  // long enough to be found
    rig::TolvaroRun run;
    ASSERT_TRUE(run.StartInLocale(exe, L"\"" + exe + L"\" /matz", c.locale));
    ASSERT_TRUE(run.WaitForExit(20000));
    EXPECT_EQ(run.ExitCode(), 0u);
    const auto seen = rig::RecordsOf(log, L"locale");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0][2], c.localeName);
    EXPECT_EQ(seen[0][3], c.dateSeparator);
    const auto started = rig::RecordsOf(log, L"start");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0][4], L"\"" + exe + L"\" /matz");
}

INSTANTIATE_TEST_SUITE_P(Locales, StartedInLocale,
                         ::testing::Values(LocaleCase{"en_US", L"en_US.UTF-8", L"en-US", L"/"},
                                           LocaleCase{"de_DE", L"de_DE.UTF-8", L"de-DE", L"."},
                                           LocaleCase{"en_GB", L"en_GB.UTF-8", L"en-GB", L"/"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A process made suspended opens nothing while it is counted; the handles are
// put in its table from here, and a gap left where most of them were.
TEST(HandleCount, CountsTheHandlesPutInAnotherProcessAndTakenBack) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    std::wstring line = L"fake_tool.exe";
    const std::wstring exe = rig::RigDir() + L"\\fake_tool.exe";
    ASSERT_TRUE(::CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                                 nullptr, &startup, &info));
    tolvaro::win32::UniqueHandle process{info.hProcess}, thread{info.hThread};
    const auto before = rig::HandleCountOf(info.dwProcessId);
    ASSERT_TRUE(before);
    EXPECT_GT(*before, 0u);
    EXPECT_EQ(rig::HandleCountOf(info.dwProcessId), before);

    constexpr std::size_t kGiven = 40, kTakenFirst = 30;
    std::vector<HANDLE> given;  // the values in the other process
    for (std::size_t i = 0; i < kGiven; ++i) {
        tolvaro::win32::UniqueHandle event{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
        HANDLE there = nullptr;
        ASSERT_TRUE(::DuplicateHandle(::GetCurrentProcess(), event.get(), process.get(), &there, 0, FALSE,
                                      DUPLICATE_SAME_ACCESS));
        given.push_back(there);
    }
    EXPECT_EQ(rig::HandleCountOf(info.dwProcessId), *before + kGiven);
    const auto takeBack = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            HANDLE back = nullptr;
            ASSERT_TRUE(::DuplicateHandle(process.get(), given[i], ::GetCurrentProcess(), &back, 0, FALSE,
                                          DUPLICATE_CLOSE_SOURCE | DUPLICATE_SAME_ACCESS));
            ::CloseHandle(back);
        }
    };
    takeBack(0, kTakenFirst);
    EXPECT_EQ(rig::HandleCountOf(info.dwProcessId), *before + kGiven - kTakenFirst);
    takeBack(kTakenFirst, kGiven);
    EXPECT_EQ(rig::HandleCountOf(info.dwProcessId), before);
    ::TerminateProcess(process.get(), 0);
}

}  // namespace
