// The About dialog under Wine where it needs the screen and the user locale to
// itself (run alone): the build date in the user's settings, the hidden
// gestures, the Close button, the server menu, the links and Explorer, by
// real input. The Windows folder's Explorer is the rig's recorder.
#include <gtest/gtest.h>

#include "about_fixture.h"

#include <shellapi.h>
#include <shlobj.h>

#include "dialogs/web_addresses.h"

namespace tolvaro::dialogs {
namespace {

struct DateCase {
    const char* name;
    const wchar_t* locale;
    const wchar_t* line;
};

// Lets GoogleTest print a case by its name; otherwise it would show the bytes of the structure.
void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a test class, so the parameter comes through the interface alone;
// TestWithParam would bring in a second Test base.
class BuildDateInLocale : public AboutTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(BuildDateInLocale, IsReadAndWrittenInTheUsersSettings) {
    ASSERT_TRUE(run.StartInLocale(exe, Quoted() + L" /about", GetParam().locale));
    about = run.WaitForWindow(pinned::kAboutCaption, 20000);
    ASSERT_TRUE(about);
    EXPECT_EQ(Text(about::kIdBuildDate), GetParam().line);
}

// The same digits, 05/06/2026, are read in the order of the user's locale: month first gives May
// 6, day first 5 June. The bracketed part is therefore equal in all three lines, and the weekday
// shows which date was understood.
INSTANTIATE_TEST_SUITE_P(Locales, BuildDateInLocale,
                         ::testing::Values(DateCase{"MonthFirst", L"en_US.UTF-8", L"Wednesday, May 6, 2026 (05/06/2026)"},
                                           DateCase{"DayFirst", L"en_GB.UTF-8", L"Friday, 5 June 2026 (05/06/2026)"},
                                           DateCase{"German", L"de_DE.UTF-8", L"Freitag, 5. Juni 2026 (05/06/2026)"}),
                         [](const auto& info) { return std::string(info.param.name); });

using AboutByHand = AboutTest;

// How many pixels of that screen area are of about this colour (text is
// drawn smoothed at its edges).
int PixelsNear(const RECT& area, COLORREF colour) {
    const auto alike = [](int a, int b) { return a - b < 0x30 && b - a < 0x30; };
    int count = 0;
    HDC screen = ::GetDC(nullptr);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const COLORREF seen = ::GetPixel(screen, x, y);
            count += alike(GetRValue(seen), GetRValue(colour)) && alike(GetGValue(seen), GetGValue(colour)) &&
                     alike(GetBValue(seen), GetBValue(colour));
        }
    ::ReleaseDC(nullptr, screen);
    return count;
}

// Where drawn headings overlap, the screen shows the one on top (the one made
// first) with its text: "Product Version" on the bar of "Product Name", and the
// "O" of "Our BlogSite" over the end of the website's bar. Read on the screen
// of the tests by real input, where no other test's window stands in front.
TEST_F(AboutByHand, WhereHeadingsOverlapTheOneOnTopIsPaintedWithItsText) {
    ASSERT_TRUE(StartAbout());
    struct Case {
        const char* name;
        int top, under;
        COLORREF text;
    };
    for (const Case& c : {Case{"Product Version", about::kIdHeadVersion, about::kIdHeadName, RGB(0x40, 0x40, 0x40)},
                          Case{"Our BlogSite", about::kIdHeadBlog, about::kIdHeadWebsite, RGB(0xFF, 0xFF, 0xFF)}}) {
        const auto top = rig::FindDrawnLabel(about, c.top), under = rig::FindDrawnLabel(about, c.under);
        ASSERT_TRUE(top && under) << c.name;
        RECT both{}, panel{};
        ::GetWindowRect(Control(about::kIdInfoPanel), &panel);
        ASSERT_TRUE(::IntersectRect(&both, &top->screen, &under->screen)) << c.name;
        ASSERT_TRUE(::IntersectRect(&both, &both, &panel)) << c.name;
        const POINT middle{(both.left + both.right) / 2, (both.top + both.bottom) / 2};
        ASSERT_EQ(::WindowFromPoint(middle), Control(about::kIdInfoPanel)) << c.name;
        int seen = 0;
        for (int i = 0; i < 100 && (seen = PixelsNear(both, c.text)) == 0; ++i) ::Sleep(50);  // until painted
        EXPECT_GT(seen, 0) << c.name;
    }
}

TEST_F(AboutByHand, ThePicturesLeftClickGivesTheHintAndARightPressTheCreditsDialog) {
    ASSERT_TRUE(StartAbout());
    ASSERT_TRUE(run.ClickWith(SpotOf(about::kIdProductPicture), rig::MouseButton::Left));
    ASSERT_TRUE(CaptionBecomes(about, L"Right click again on me , and see the hidden dialog."));
    // Only the press is sent: the dialog must open before the button comes up. The release follows
    // at the end, so that the button does not stay down.
    ASSERT_TRUE(run.MouseDown(SpotOf(about::kIdProductPicture), rig::MouseButton::Right));
    EXPECT_TRUE(CaptionBecomes(about, pinned::kAboutCaption));
    HWND credits = run.WaitForWindow(pinned::kCreditsCaption, 10000);
    EXPECT_TRUE(credits);
    EXPECT_TRUE(run.MouseUp(SpotOf(about::kIdProductPicture), rig::MouseButton::Right));
}

TEST_F(AboutByHand, CloseOpensTheCreditsOnARightClickClosesOnALeftPressAndIgnoresTheKeys) {
    ASSERT_TRUE(StartAbout());
    HWND close = Control(about::kIdCloseButton);
    ASSERT_TRUE(run.ClickWith(close, rig::MouseButton::Right));
    HWND credits = run.WaitForWindow(pinned::kCreditsCaption, 10000);
    ASSERT_TRUE(credits);
    EXPECT_TRUE(::IsWindowVisible(about));

    // Tab comes round to it: Terms, About Info, Latest Updater, Close.
    for (int presses = 0; presses < 4 && run.FocusedControl() != close; ++presses) {
        ASSERT_TRUE(run.PressKey(about, VK_TAB));
        ::Sleep(200);
    }
    // Without the focus on the button, the keys below would prove nothing about it.
    ASSERT_EQ(run.FocusedControl(), close);
    for (WORD key : {VK_RETURN, VK_SPACE, VK_ESCAPE}) {
        ASSERT_TRUE(run.PressKey(about, key));
        ::Sleep(300);
        EXPECT_TRUE(::IsWindowVisible(about)) << key;
    }

    // A press without its release must be enough to close the window. The button is then released
    // elsewhere, since the control it was pressed on is gone.
    ASSERT_TRUE(run.MouseDown(close, rig::MouseButton::Left));
    EXPECT_TRUE(rig::TolvaroRun::WaitForWindowGone(about, 10000));
    rig::TolvaroRun::ReleaseAway(rig::MouseButton::Left);
    // The credits dialog it opened keeps the process alive, until it closes too.
    EXPECT_FALSE(run.WaitForExit(1500));
    ::PostMessageW(credits, WM_CLOSE, 0, 0);
    EXPECT_TRUE(run.WaitForExit(10000));
}

TEST_F(AboutByHand, TheServerMenuSetsAServerAndSaysWhichWithNoIcon) {
    ASSERT_TRUE(StartAbout());
    const std::pair<int, const wchar_t*> items[] = {{2, L"Secondary Mirror Server"}, {1, L"Default Vestmoor Server"}};
    for (const auto& [place, caption] : items) {
        // The menu opens on the press, so the button is held until the message box has been
        // answered, and released away from the control.
        ASSERT_TRUE(run.MouseDown(Control(about::kIdUpdaterButton), rig::MouseButton::Left));
        HWND menu = run.WaitForPopupMenu(5000);
        ASSERT_TRUE(menu);
        ASSERT_TRUE(run.ChoosePopupMenuItem(menu, place));
        auto box = NextBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text, std::wstring(L"Success set to Server : ") + caption);
        // The box must carry no icon, unlike the one about the administrator status.
        EXPECT_EQ(box->icon, rig::BoxIcon::None);
        ASSERT_TRUE(run.Answer(*box, IDOK));
        rig::TolvaroRun::ReleaseAway(rig::MouseButton::Left);
        EXPECT_TRUE(::IsWindowVisible(about));
        // The menu's press is no click of the button: nothing was deleted or reported.
        EXPECT_FALSE(run.WaitForMessageBox(500));
    }
}

TEST_F(AboutByHand, TheAccountPictureTellsTheAdministratorStatus) {
    ASSERT_TRUE(StartAbout());
    // The expected text follows the rights of the test's own process, so the test can run under
    // either kind of account.
    const bool administrator = ::IsUserAnAdmin() != FALSE;
    ASSERT_TRUE(run.ClickWith(Control(about::kIdAccount), rig::MouseButton::Left));
    auto box = NextBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, administrator ? L"This user is an administrator" : L"This user is not an administrator");
    EXPECT_EQ(box->icon, rig::BoxIcon::Information);
    ASSERT_TRUE(run.Answer(*box, IDOK));
}

TEST_F(AboutByHand, TheLinksOpenTheirPagesAndThePathOpensExplorerFromTheWindowsFolderOnTheProgramFolder) {
    ASSERT_TRUE(StartAbout());
    for (int id : {about::kIdWebsite, about::kIdBlog, about::kIdDevMalaysia}) ASSERT_TRUE(run.ClickWith(Control(id), rig::MouseButton::Left));
    const std::vector<std::wstring> pages{std::wstring(address::kMakerWebsite), std::wstring(address::kMakerBlog),
                                          std::wstring(address::kMalaysiaArticle)};
    // The pages must come in the order of the clicks, one for each link.
    EXPECT_EQ(rig::WaitForOpenedPages(log, 3), pages);

    ASSERT_TRUE(run.ClickWith(Control(about::kIdProgramPath), rig::MouseButton::Left));
    std::vector<rig::Record> explorers;
    // Explorer's start is recorded by another process, so the log is read again every 20 ms, up to
    // 500 times, or about ten seconds.
    for (int i = 0; i < 500 && explorers.empty(); ++i) {
        for (auto& start : rig::RecordsOf(log, L"start"))
            if (start[1] == L"explorer") explorers.push_back(start);
        ::Sleep(20);
    }
    // One click must give exactly one start; an empty list here means that the wait ran out.
    ASSERT_EQ(explorers.size(), 1u);
    wchar_t windows[MAX_PATH];
    ::GetSystemWindowsDirectoryW(windows, MAX_PATH);
    // The full path in the Windows folder is compared, so an explorer.exe found elsewhere would
    // not pass.
    EXPECT_EQ(explorers[0][5], std::wstring(windows) + L"\\explorer.exe");
    EXPECT_EQ(explorers[0][2], L"shown");
    // The folder, blank and last backslash included, comes back whole as one argument.
    int count = 0;
    // Splits the recorded command line by the usual Windows rules. There a backslash right before
    // a closing quote escapes the quote, so a folder ending in one comes back whole only if it was
    // quoted with that in mind. Two arguments are expected, the program and the folder.
    LPWSTR* arguments = ::CommandLineToArgvW(explorers[0][4].c_str(), &count);
    ASSERT_TRUE(arguments);
    ASSERT_EQ(count, 2) << rig::ToUtf8(explorers[0][4]);
    EXPECT_EQ(std::wstring(arguments[1]), folder + L"\\");
    ::LocalFree(arguments);
    EXPECT_TRUE(::IsWindowVisible(about));
}

}  // namespace
}  // namespace tolvaro::dialogs
