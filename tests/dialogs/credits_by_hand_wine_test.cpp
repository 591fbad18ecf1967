// The credits dialog under Wine where it needs the screen and the user locale
// to itself (run alone): the memory line in the user's locale, the flags, the
// pop-up menu and its pages, and the keyboard, all by real input.
#include <gtest/gtest.h>

#include "credits_fixture.h"
#include "dialogs/web_addresses.h"

namespace tolvaro::dialogs {
namespace {

// The tests drive the credits dialog with real clicks and keys, so the pointer, the focus and the
// foreground window are shared with whatever else is on the screen. Some open it alone with
// "/matz", others through a host that can be told to show it again. Input is handled in another
// process, so the tests wait for a caption, a focus change, a menu or a logged page before they
// check the outcome. Texts are compared with the English and Malay credits, pages with the log,
// and the focus mark with pixels read from the screen.
struct LocaleCase {
    const char* name;
    const wchar_t* locale;
    const wchar_t* separator;
};

void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class CreditsInLocale : public CreditsDialog, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(CreditsInLocale, TheMemoryLineJoinsTodaysDateWithTheLocalesSeparator) {
    // The quotes keep a path with blanks together as one argument. The parts are joined at compile
    // time, so TOLVARO_EXE_PATH has to be a string literal.
    const std::wstring line = L"\"" TOLVARO_EXE_PATH L"\" /matz";
    ASSERT_TRUE(run.StartInLocale(TOLVARO_EXE_PATH, line, GetParam().locale));
    HWND credits = run.WaitForWindow(pinned::kCreditsCaption, 20000);
    ASSERT_TRUE(credits);
    EXPECT_EQ(Text(credits, credits::kIdMemory), MemoryLine(EnglishCredits(), Today(), GetParam().separator));
    // Switching the language reads the clock and the locale again.
    ASSERT_TRUE(run.ClickWith(Control(credits, credits::kIdFlagMalay), rig::MouseButton::Left));
    // The new caption is the sign that the click was handled; reading the memory line earlier
    // could still give the English one.
    ASSERT_TRUE(CaptionBecomes(credits, pinned::kCreditsCaptionMalay));
    // The separator stays that of the user's locale though the words are now Malay: under de_DE it
    // is "." in both languages.
    EXPECT_EQ(Text(credits, credits::kIdMemory), MemoryLine(MalayCredits(), Today(), GetParam().separator));
}

INSTANTIATE_TEST_SUITE_P(Locales, CreditsInLocale,
                         ::testing::Values(LocaleCase{"UnitedStates", L"en_US.UTF-8", L"/"},
                                           LocaleCase{"Germany", L"de_DE.UTF-8", L"."}),
                         [](const auto& info) { return std::string(info.param.name); });

using CreditsByHand = CreditsDialog;

TEST_F(CreditsByHand, TheFlagsSwitchTheLanguageAndBack) {
    HWND credits = StartCredits();
    ASSERT_TRUE(credits);
    ASSERT_TRUE(run.ClickWith(Control(credits, credits::kIdFlagMalay), rig::MouseButton::Left));
    ASSERT_TRUE(CaptionBecomes(credits, pinned::kCreditsCaptionMalay));
    ExpectLanguage(credits, MalayCredits());
    ASSERT_TRUE(run.ClickWith(Control(credits, credits::kIdFlagEnglish), rig::MouseButton::Left));
    ASSERT_TRUE(CaptionBecomes(credits, pinned::kCreditsCaption));
    ExpectLanguage(credits, EnglishCredits());
    // The flag of the language shown sets the same texts again.
    ASSERT_TRUE(run.ClickWith(Control(credits, credits::kIdFlagEnglish), rig::MouseButton::Left));
    ::Sleep(300);
    // The caption was English already and cannot tell when this click has been handled, hence the
    // fixed wait before the texts are read.
    ExpectLanguage(credits, EnglishCredits());
}

TEST_F(CreditsByHand, ThePhotographAndTheAuthorButtonPopUpTheMenuWhoseItemsEachOpenTheirPageOnce) {
    HWND credits = StartCredits();
    ASSERT_TRUE(credits);
    struct Way {
        const char* what;
        int control;
        rig::MouseButton button;
        int item;  // place in the menu, from 1
        std::wstring_view page;
    };
    // Four ways and four items are paired off, so one round each covers them all. A way that
    // opened the wrong item's page would show as a wrong entry in the log.
    const Way ways[] = {
        {"left click on the photograph", credits::kIdPhoto, rig::MouseButton::Left, 1, address::kAuthorBlog},
        {"right click on the photograph", credits::kIdPhoto, rig::MouseButton::Right, 2, address::kAuthorFacebook},
        {"left press on Author", credits::kIdAuthor, rig::MouseButton::Left, 3, address::kAuthorYoutube},
        {"right press on Author", credits::kIdAuthor, rig::MouseButton::Right, 4, address::kAuthorAboutMe},
    };
    std::vector<std::wstring> expected;
    for (const Way& way : ways) {
        HWND control = Control(credits, way.control);
        // Author brings up its menu on the press itself, so its button is left down here and let
        // go at the end of the round; the photograph gets a whole click.
        ASSERT_TRUE(way.control == credits::kIdAuthor ? run.MouseDown(control, way.button) : run.ClickWith(control, way.button))
            << way.what;
        HWND menu = run.WaitForPopupMenu(5000);
        ASSERT_TRUE(menu) << way.what;
        ASSERT_TRUE(run.ChoosePopupMenuItem(menu, way.item)) << way.what;
        expected.emplace_back(way.page);
        // The whole log is compared, not just its last entry: after the second round it must hold
        // the blog and then Facebook, in that order.
        EXPECT_EQ(rig::WaitForOpenedPages(log, expected.size()), expected) << way.what;
        if (way.control == credits::kIdAuthor) {
            // Let the button go away from it, where no menu comes up.
            rig::TolvaroRun::ReleaseAway(way.button);
        }
    }
    ::Sleep(500);
    // Read again after a pause, so that a page opened late for a second time is caught.
    EXPECT_EQ(rig::OpenedPages(log), expected);  // once each
    EXPECT_TRUE(::IsWindowVisible(credits));
}

TEST_F(CreditsByHand, EnterAndSpaceOnAuthorAndEscDoNothingEnterOnAFlagCloses) {
    HWND credits = StartCredits();
    ASSERT_TRUE(credits);
    // The keys go to the control with the focus, so the test must know that Author has it before
    // the first one is pressed.
    ASSERT_TRUE(FocusComesTo(Control(credits, credits::kIdAuthor)));
    for (WORD key : {VK_RETURN, VK_SPACE, VK_ESCAPE}) {
        ASSERT_TRUE(run.PressKey(credits, key));
        // Waits 700 ms for a menu that must not come; a shorter wait could miss a slow one.
        EXPECT_FALSE(run.WaitForPopupMenu(700)) << key;
        EXPECT_TRUE(::IsWindowVisible(credits)) << key;
    }
    // Author, Close, then the flags: the English one first.
    ASSERT_TRUE(run.PressKey(credits, VK_TAB));
    ASSERT_TRUE(FocusComesTo(Control(credits, credits::kIdExit)));
    ASSERT_TRUE(run.PressKey(credits, VK_TAB));
    ASSERT_TRUE(FocusComesTo(Control(credits, credits::kIdFlagEnglish)));
    ASSERT_TRUE(run.PressKey(credits, VK_RETURN));
    // With "/matz" the dialog is alone, so closing it ends the process.
    EXPECT_TRUE(run.WaitForExit(10000));
    EXPECT_TRUE(rig::OpenedPages(log).empty());
}

// What the screen shows of a window, pixel by pixel.
std::vector<COLORREF> PixelsOf(HWND window) {
    ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT place{};
    ::GetWindowRect(window, &place);
    // Row by row from the top left. Two readings can be compared only if the window has kept its
    // place and size in between.
    std::vector<COLORREF> pixels;
    // The device context of the whole screen: a window lying in front would be read instead.
    HDC screen = ::GetDC(nullptr);
    for (int y = place.top; y < place.bottom; ++y)
        for (int x = place.left; x < place.right; ++x) pixels.push_back(::GetPixel(screen, x, y));
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

TEST_F(CreditsByHand, AFlagShowsTheFocusWhileItHasIt) {
    HWND credits = StartCredits();
    ASSERT_TRUE(credits);
    ASSERT_TRUE(FocusComesTo(Control(credits, credits::kIdAuthor)));
    const HWND english = Control(credits, credits::kIdFlagEnglish), malay = Control(credits, credits::kIdFlagMalay);
    // Taken while Author has the focus, so both flags are recorded without the mark.
    const std::vector<COLORREF> englishAlone = PixelsOf(english), malayAlone = PixelsOf(malay);
    ASSERT_TRUE(run.PressKey(credits, VK_TAB));
    ASSERT_TRUE(run.PressKey(credits, VK_TAB));
    ASSERT_TRUE(FocusComesTo(english));
    ::Sleep(200);
    EXPECT_NE(PixelsOf(english), englishAlone);
    ASSERT_TRUE(run.PressKey(credits, VK_TAB));
    ASSERT_TRUE(FocusComesTo(malay));
    ::Sleep(200);
    // The mark must go without a trace: one pixel left different fails this.
    EXPECT_EQ(PixelsOf(english), englishAlone);
    EXPECT_NE(PixelsOf(malay), malayAlone);
}

TEST_F(CreditsByHand, ShownAgainWhileOpenInMalayItStaysTheSameWindowInMalay) {
    HWND credits = StartHost(L"credits", pinned::kCreditsCaption);
    ASSERT_TRUE(credits);
    ASSERT_TRUE(run.ClickWith(Control(credits, credits::kIdFlagMalay), rig::MouseButton::Left));
    ASSERT_TRUE(CaptionBecomes(credits, pinned::kCreditsCaptionMalay));
    ASSERT_TRUE(ShowAgain(credits, rig::kShowCredits));
    // One visible window with the same handle: neither a second dialog nor a new one in place of
    // the first.
    EXPECT_EQ(VisibleWindows(), std::vector<HWND>{credits});
    ExpectLanguage(credits, MalayCredits());
}

// Shown again while minimised, or behind another window, it comes back
// restored and in front.
enum class LeftAs { Minimised, Behind };

// Used for failure messages and, through PrintToString, for the test names below, so the words
// must remain valid in a name.
void PrintTo(LeftAs left, std::ostream* os) { *os << (left == LeftAs::Minimised ? "Minimised" : "Behind"); }

class ShownAgain : public CreditsDialog, public ::testing::WithParamInterface<LeftAs> {};

TEST_P(ShownAgain, ComesBackRestoredAndInFront) {
    // This host opens both dialogs; the donation one serves as the window to put in front.
    HWND donation = StartHost(L"donation credits", pinned::kDonationCaption);
    ASSERT_TRUE(donation);
    HWND credits = run.WaitForWindow(pinned::kCreditsCaption, 10000);
    ASSERT_TRUE(credits);
    if (GetParam() == LeftAs::Minimised) {
        ::ShowWindow(credits, SW_MINIMIZE);
        ASSERT_TRUE(::IsIconic(credits));
    } else {
        ::SetForegroundWindow(donation);
        // Without this wait the credits might still be in front, and the check below would pass
        // with nothing having been brought back.
        ASSERT_TRUE(rig::TolvaroRun::WaitFor([&] { return ::GetForegroundWindow() == donation; }));
    }
    ASSERT_TRUE(ShowAgain(credits, rig::kShowCredits));
    // The change of foreground window may come some time after the request, so it is polled for.
    EXPECT_TRUE(rig::TolvaroRun::WaitFor([&] { return ::GetForegroundWindow() == credits; }));
    EXPECT_FALSE(::IsIconic(credits));
    EXPECT_TRUE(::IsWindowVisible(credits));
}

INSTANTIATE_TEST_SUITE_P(Cases, ShownAgain, ::testing::Values(LeftAs::Minimised, LeftAs::Behind),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

}  // namespace
}  // namespace tolvaro::dialogs
