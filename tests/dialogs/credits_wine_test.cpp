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

}  // namespace
}  // namespace tolvaro::dialogs
