// The credits dialog driven from outside under Wine: "/matz" opens it alone, as designed.
#include <gtest/gtest.h>

#include "credits_fixture.h"
#include "dialogs/web_addresses.h"

namespace tolvaro::dialogs {
namespace {

TEST_F(CreditsDialog, MatzOpensItAloneInEnglishAndClosingItEndsTheProcess) {
    HWND credits = StartCredits();
    ASSERT_TRUE(credits);
    ExpectLanguage(credits, EnglishCredits());
    EXPECT_EQ(VisibleWindows(), std::vector<HWND>{credits});  // no main window with it
    EXPECT_EQ(Text(credits, credits::kIdAuthor), L"Author");
    const LONG style = ::GetWindowLongW(credits, GWL_STYLE);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(::GetWindow(credits, GW_OWNER) == nullptr);
    ExpectClientArea(credits, 7440, 4275);
    // The pictures that act as buttons are windows with a name.
    EXPECT_EQ(Text(credits, credits::kIdFlagMalay), L"Bahasa Melayu");
    EXPECT_EQ(Text(credits, credits::kIdFlagEnglish), L"English");

    ::PostMessageW(credits, WM_CLOSE, 0, 0);
    ASSERT_TRUE(run.WaitForExit(10000));
    EXPECT_EQ(run.ExitCode(), 0u);
    EXPECT_TRUE(rig::OpenedPages(log).empty());
}

// The memory line's date is the local one. Wine takes the time zone from TZ;
// these two, 25 hours apart and without daylight saving, put one of them on
// another calendar day than UTC at any hour.
struct ZoneCase {
    const char* name;
    const wchar_t* zone;
    int hoursFromUtc;
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.name; }

CalendarDate DateAt(int hoursFromUtc) {
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER time{{now.dwLowDateTime, now.dwHighDateTime}};
    time.QuadPart += static_cast<ULONGLONG>(static_cast<LONGLONG>(hoursFromUtc) * 3600 * 10000000);
    const FILETIME shifted{time.LowPart, time.HighPart};
    SYSTEMTIME day{};
    ::FileTimeToSystemTime(&shifted, &day);
    return {day.wYear, day.wMonth, day.wDay};
}

class CreditsInTimeZone : public CreditsDialog, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(CreditsInTimeZone, TheMemoryLineHasTodayThere) {
    // A copy of its own, so that its process is told from other tests' ones.
    const std::wstring exe = rig::NewFolder(L"zone") + L"\\Tolvaro.exe";
    ASSERT_TRUE(rig::CopyInto(TOLVARO_EXE_PATH, exe));
    const CalendarDate before = DateAt(GetParam().hoursFromUtc);
    ASSERT_TRUE(run.StartWithUnixVariables(exe, L"\"" + exe + L"\" /matz", {L"TZ=" + std::wstring(GetParam().zone)}));
    HWND credits = run.WaitForWindow(pinned::kCreditsCaption, 20000);
    ASSERT_TRUE(credits);
    const std::wstring line = Text(credits, credits::kIdMemory);
    const CalendarDate after = DateAt(GetParam().hoursFromUtc);  // midnight there may have passed
    EXPECT_TRUE(line == MemoryLine(EnglishCredits(), before, L"/") || line == MemoryLine(EnglishCredits(), after, L"/"))
        << rig::ToUtf8(line);
}

INSTANTIATE_TEST_SUITE_P(Zones, CreditsInTimeZone,
                         ::testing::Values(ZoneCase{"Kiritimati", L"Pacific/Kiritimati", 14},
                                           ZoneCase{"PagoPago", L"Pacific/Pago_Pago", -11}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvaro::dialogs
