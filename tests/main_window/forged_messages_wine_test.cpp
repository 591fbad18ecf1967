// Life-cycle messages that Windows did not send, as another program of the
// same rights can send or post them: the windows and their controls take
// none of them, also while a message box is open or a close waits for a
// programme, and still end the process when they close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/banner_design.h"
#include "main_window/net_tweak_design.h"
#include "tolvaro_fixture.h"

namespace tolvaro::main_window {
namespace {

// Sent from this process, as another program would, and answered (the
// window neither crashed nor hung).
bool Answered(HWND window, UINT message, LPARAM lParam = 0) {
    DWORD_PTR result = 0;
    return ::SendMessageTimeoutW(window, message, 0, lParam, SMTO_BLOCK | SMTO_ABORTIFHUNG, 10000, &result) != 0;
}

// Every life-cycle message a window should hear only from Windows: with a
// creation pointer that is not the window's, and the last two posted too.
void Forge(HWND window) {
    CREATESTRUCTW creation{};
    creation.lpCreateParams = reinterpret_cast<void*>(0x00BADBAD);
    creation.cx = creation.cy = 100;
    EXPECT_TRUE(Answered(window, WM_NCCREATE, reinterpret_cast<LPARAM>(&creation)));
    EXPECT_TRUE(Answered(window, WM_CREATE, reinterpret_cast<LPARAM>(&creation)));
    EXPECT_TRUE(Answered(window, WM_DESTROY));
    EXPECT_TRUE(Answered(window, WM_NCDESTROY));
    EXPECT_TRUE(::PostMessageW(window, WM_DESTROY, 0, 0));
    EXPECT_TRUE(::PostMessageW(window, WM_NCDESTROY, 0, 0));
}

// The window, its banner, its status line, its picture box and every
// control of theirs.
void ForgeToAllOf(HWND main) {
    Forge(main);
    for (HWND window : rig::TolvaroRun::Descendants(main)) Forge(window);
}

struct Command {
    int id;
    const wchar_t* caption;
    const wchar_t* question;
};
constexpr Command kCommands[] = {
    {kIdResetCmd, pinned::kResetCommands, pinned::kResetCommandsQuestion},
    {kIdService, pinned::kRestartServices, pinned::kRestartServicesQuestion},
    {kIdLogOff, pinned::kLogOff, pinned::kLogOffQuestion},
    {kIdTweak, pinned::kRunAll, pinned::kRunAllQuestion},
};

using ForgedLifeMessages = TolvaroTest;

// Forged to every window and control, once as it stands and once while a
// question is open: each command still asks its question and shows its help
// text under the pointer, and the banner still opens About.
TEST_F(ForgedLifeMessages, ChangeNoControlSoEachCommandStillAsksAndTellsAndTheBannerStillOpensAbout) {
    const HWND main = StartWithMainWindow();
    ASSERT_TRUE(main);
    const std::size_t controls = rig::TolvaroRun::Descendants(main).size();
    ForgeToAllOf(main);
    for (const Command& command : kCommands) {
        const auto question = ClickAndRead(command.caption);
        ASSERT_TRUE(question) << rig::ToUtf8(command.caption) << " asked nothing";
        EXPECT_EQ(question->text, command.question);
        if (command.id == kIdResetCmd) ForgeToAllOf(main);
        ASSERT_TRUE(run.Answer(*question, IDNO));
        const auto told = NextBox();  // aborted, or the log-off's refusal
        ASSERT_TRUE(told);
        ASSERT_TRUE(run.Answer(*told, IDOK));
    }
    EXPECT_EQ(rig::TolvaroRun::Descendants(main).size(), controls);
    for (const Command& command : kCommands) {
        const HWND button = run.Button(command.caption);
        ASSERT_TRUE(button);
        ASSERT_TRUE(::PostMessageW(button, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)));
        const std::wstring help = L" " + std::wstring(HelpText(command.id));
        for (int i = 0; i < 500 && run.StatusText() != help; ++i) ::Sleep(20);
        EXPECT_EQ(run.StatusText(), help);
    }
    const auto title = rig::SpotOf(Control(main, kIdBanner), controls::banner::kIdTitle);
    ASSERT_TRUE(title);
    rig::TolvaroRun::PostClick(*title);
    EXPECT_TRUE(run.WaitForWindow(pinned::kAboutCaption, 20000));
}

// A close asked for while a programme runs waits for its end; forged
// messages meanwhile change nothing, and the window goes once it is done.
TEST_F(ForgedLifeMessages, ChangeNothingWhileACloseWaitsForTheProgramme) {
    const std::wstring releaseName = OwnEventName(L"forged-release");
    const EventSetAtEnd release{releaseName};
    ASSERT_TRUE(release.event);
    rig::ScopedEnv hold{L"TOLVARO_FAKE_HOLD", L"RESETIP.LOG " + releaseName};
    const HWND main = StartWithMainWindow();
    ASSERT_TRUE(main);
    const std::size_t controls = rig::TolvaroRun::Descendants(main).size();
    ASSERT_TRUE(ClickAndAnswerYes(pinned::kResetCommands));
    const auto held = [&] {
        for (const auto& record : Starts())
            if (record[4].find(L"RESETIP.LOG") != std::wstring::npos) return true;
        return false;
    };
    for (int i = 0; i < 1000 && !held(); ++i) ::Sleep(20);
    ASSERT_TRUE(held()) << "netsh never came to its log";

    ASSERT_TRUE(::PostMessageW(main, WM_CLOSE, 0, 0));
    ForgeToAllOf(main);
    EXPECT_TRUE(::IsWindowVisible(main));
    EXPECT_EQ(rig::TolvaroRun::Descendants(main).size(), controls);
    ASSERT_TRUE(::SetEvent(release.event.get()));
    ASSERT_TRUE(run.WaitForExit(kProgrammeTimeoutMs)) << "the close was lost";
    EXPECT_EQ(run.ExitCode(), 0u);
}

TEST_F(ForgedLifeMessages, ChangeNothingInTheMainWindowAndADialogWhichStillEndTheProcessAsTheyClose) {
    const HWND main = StartWithMainWindow();
    ASSERT_TRUE(main);
    const std::size_t controls = rig::TolvaroRun::Descendants(main).size();
    const std::wstring caption = Text(main);
    Forge(main);
    EXPECT_EQ(rig::TolvaroRun::Descendants(main).size(), controls) << "a second set of controls";
    EXPECT_EQ(Text(main), caption);

    // A press on the banner's title, posted after the forged messages, is
    // handled after them: the About dialog it opens says they have been.
    const auto title = rig::SpotOf(Control(main, kIdBanner), controls::banner::kIdTitle);
    ASSERT_TRUE(title);
    rig::TolvaroRun::PostClick(*title);
    const HWND about = run.WaitForWindow(pinned::kAboutCaption, 20000);
    ASSERT_TRUE(about);
    const std::size_t aboutControls = rig::TolvaroRun::Descendants(about).size();
    Forge(about);
    EXPECT_EQ(rig::TolvaroRun::Descendants(about).size(), aboutControls) << "a second set of controls";

    // Each closes as a user closes it; the last one ends the process.
    ASSERT_TRUE(::PostMessageW(about, WM_CLOSE, 0, 0));
    ASSERT_TRUE(rig::TolvaroRun::WaitForWindowGone(about, 10000));
    EXPECT_TRUE(::IsWindow(main));
    ASSERT_TRUE(::PostMessageW(main, WM_CLOSE, 0, 0));
    ASSERT_TRUE(run.WaitForExit(10000)) << "the process outlived its windows";
    EXPECT_EQ(run.ExitCode(), 0u);
}

}  // namespace
}  // namespace tolvaro::main_window
