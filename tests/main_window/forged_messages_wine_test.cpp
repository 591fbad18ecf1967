// Life-cycle messages that Windows did not send, as another program of the
// same rights can send or post them: the windows take none of them, and
// still end the process when they close.
#include <gtest/gtest.h>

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

using ForgedLifeMessages = TolvaroTest;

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
