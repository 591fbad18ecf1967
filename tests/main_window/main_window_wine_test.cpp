// Tolvaro.exe started and driven from outside under Wine: what opens for
// which command line, the window as designed, the help texts, and No. What
// needs the screen, the pointer or the focus to itself is in own_screen_wine_test.cpp.
#include <gtest/gtest.h>

#include "main_window/net_tweak_design.h"
#include "ui/dpi.h"
#include "tolvaro_fixture.h"

namespace tolvaro::main_window {
namespace {

using ui::TwipsToPixels;

const wchar_t* const kButtonCaptions[] = {pinned::kResetCommands, pinned::kRestartServices,
                                          pinned::kLogOff, pinned::kRunAll};

// ---- What opens for which command line

struct StartCase {
    const char* name;
    const wchar_t* arguments;  // after the quoted path
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartsTheMainWindow : public TolvaroTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartsTheMainWindow, AndEndsWhenItCloses) {
    HWND main = StartWithMainWindow(GetParam().arguments);
    ASSERT_TRUE(main) << "no main window for [" << rig::ToUtf8(GetParam().arguments) << "]";
    EXPECT_TRUE(run.Button(pinned::kRunAll));
    ::PostMessageW(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(run.WaitForExit(10000));
    EXPECT_EQ(run.ExitCode(), 0u);
}

// The rule itself is tested natively through the dispatch, and made-up command
// lines go through the real program in tests/shell/; these are the plain start
// and two near misses of a switch.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartsTheMainWindow,
    ::testing::Values(StartCase{"NoArguments", L""}, StartCase{"SwitchInCapitals", L" /LINK"},
                      StartCase{"DesktopSwitchFollowedByText", L"  /linkdesk now  "}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The window as designed

using MainWindowOnWine = TolvaroTest;

TEST_F(MainWindowOnWine, OpensAsDesignedWithTheProductCaption) {
    HWND main = StartWithMainWindow();
    ASSERT_TRUE(main);
    wchar_t caption[64] = L"";
    ::GetWindowTextW(main, caption, 64);
    EXPECT_STREQ(caption, pinned::kMainCaption);

    const LONG style = ::GetWindowLongW(main, GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_SYSMENU);

    // The client area at the window's DPI; the controls where the design puts them.
    const int dpi = ui::WindowDpi(main);
    RECT client;
    ::GetClientRect(main, &client);
    EXPECT_EQ(client.right, TwipsToPixels(7440, dpi));
    EXPECT_EQ(client.bottom, TwipsToPixels(4185, dpi));
    const auto placeOf = [&](HWND control) {
        RECT r;
        ::GetWindowRect(control, &r);
        ::MapWindowPoints(HWND_DESKTOP, main, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    const RECT status = placeOf(::GetDlgItem(main, kIdStatusLine));
    EXPECT_EQ(status.top, TwipsToPixels(3675, dpi));
    EXPECT_EQ(status.bottom, TwipsToPixels(3675 + 495, dpi));
    EXPECT_EQ(status.right, client.right);
    const RECT tweak = placeOf(run.Button(pinned::kRunAll));
    EXPECT_EQ(tweak.left, TwipsToPixels(120, dpi));
    EXPECT_EQ(tweak.top, TwipsToPixels(795 + 2160, dpi));

    // No default button.
    for (const wchar_t* text : kButtonCaptions) {
        HWND button = run.Button(text);
        ASSERT_TRUE(button) << rig::ToUtf8(text);
        EXPECT_EQ(::GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON) << rig::ToUtf8(text);
    }
}

// Another process sends WM_DPICHANGED with a pointer that is none (a forged
// one made the window read its place from it; Wine swallows the access fault
// in a window procedure, Windows may not): the window's DPI has not changed,
// so the window takes no notice, whatever DPI the message names, and lays
// nothing out again.
TEST_F(MainWindowOnWine, AForgedDpiChangeFromAnotherProcessIsIgnored) {
    HWND main = StartWithMainWindow();
    ASSERT_TRUE(main);
    const int dpi = ui::WindowDpi(main);
    RECT before{}, buttonBefore{};
    ::GetWindowRect(main, &before);
    ::GetWindowRect(run.Button(L"Run All Command "), &buttonBefore);
    const struct {
        int dpi;
        LPARAM suggested;
    } forged[] = {{dpi * 2, 0x10}, {dpi, 0x10}, {dpi * 2, 0}, {dpi + 48, static_cast<LPARAM>(0xDEAD0000u)}};
    for (const auto& message : forged) {
        DWORD_PTR result = 0;
        EXPECT_TRUE(::SendMessageTimeoutW(main, ui::kDpiChangedMessage, MAKEWPARAM(message.dpi, message.dpi),
                                          message.suggested, SMTO_ABORTIFHUNG, 5000, &result))
            << message.dpi;
    }
    ASSERT_FALSE(run.WaitForExit(200)) << "the window fell";
    RECT after{}, buttonAfter{};
    ::GetWindowRect(main, &after);
    ::GetWindowRect(run.Button(L"Run All Command "), &buttonAfter);
    EXPECT_TRUE(::EqualRect(&before, &after));
    EXPECT_TRUE(::EqualRect(&buttonBefore, &buttonAfter)) << "laid out again";
}

// ---- Help texts

TEST_F(MainWindowOnWine, PointingAtAButtonShowsItsHelpTextWhichStaysWhenTheMouseLeaves) {
    HWND main = StartWithMainWindow();
    ASSERT_TRUE(main);
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {pinned::kResetCommands, L" Reset windows network configuration and settings only"},
        {pinned::kRestartServices, L" Restart windows network services only"},
        {pinned::kLogOff, L" Well by press this button,your windows will be logoff.."},
        {pinned::kRunAll, L" Reset your network setting to default,your tweak network also lost"},
    };
    HWND picture = ::GetDlgItem(main, kIdPicture);
    for (const auto& [caption, help] : cases) {
        run.PointAt(run.Button(caption));
        run.PointAt(picture);  // and away again, onto the white area
        run.PointAt(main);
        EXPECT_EQ(run.StatusText(), help) << rig::ToUtf8(caption);
    }
}

// ---- No to each question

struct NoCase {
    const char* name;
    const wchar_t* button;
    const wchar_t* question;
    const wchar_t* help;
    const wchar_t* afterNo;
    rig::BoxIcon afterNoIcon;
};

void PrintTo(const NoCase& c, std::ostream* os) { *os << c.name; }

class AnsweringNo : public TolvaroTest, public ::testing::WithParamInterface<NoCase> {};

TEST_P(AnsweringNo, RunsNothingAndKeepsTheHelpText) {
    const NoCase& c = GetParam();
    HWND main = StartWithMainWindow();
    ASSERT_TRUE(main);
    HWND button = run.Button(c.button);
    ASSERT_TRUE(button);
    run.PointAt(button);
    const auto question = ClickAndRead(c.button);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text, c.question);
    EXPECT_EQ(question->icon, rig::BoxIcon::Information) << Describe(*question);
    EXPECT_EQ(question->buttons, kYesNo);
    ASSERT_TRUE(run.Answer(*question, IDNO));

    // At once: the shortest programme would take seconds, the services one twenty.
    const auto after = NextBox(5000);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->text, c.afterNo);
    EXPECT_EQ(after->icon, c.afterNoIcon) << Describe(*after);
    EXPECT_EQ(after->buttons, kOk);
    ASSERT_TRUE(run.Answer(*after, IDOK));

    EXPECT_FALSE(run.WaitForMessageBox(500));
    EXPECT_EQ(run.StatusText(), std::wstring(L" ") + c.help);
    EXPECT_TRUE(Starts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Questions, AnsweringNo,
    ::testing::Values(
        NoCase{"ResetCommands", pinned::kResetCommands, pinned::kResetCommandsQuestion,
               L"Reset windows network configuration and settings only", pinned::kAborted, rig::BoxIcon::Exclamation},
        NoCase{"Services", pinned::kRestartServices, pinned::kRestartServicesQuestion,
               L"Restart windows network services only", pinned::kAborted, rig::BoxIcon::Exclamation},
        NoCase{"RunAll", pinned::kRunAll, pinned::kRunAllQuestion,
               L"Reset your network setting to default,your tweak network also lost", pinned::kAborted,
               rig::BoxIcon::Exclamation},
        NoCase{"LogOff", pinned::kLogOff,
               pinned::kLogOffQuestion,
               L"Well by press this button,your windows will be logoff..", L"Log-off current user failed..",
               rig::BoxIcon::Information}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvaro::main_window
