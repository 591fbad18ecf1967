// What needs a screen to itself: where the window opens on screens of other
// sizes, the saved status text under a pointer that has not moved, the real
// pointer, and the keyboard focus. run_on_own_screens.sh runs these in a
// prefix session of their own on an Xvfb screen of each size, one at a time;
// TOLVARO_SCREEN_SIZE ("800x600") says which.
#include <gtest/gtest.h>

#include <cstdlib>

#include "main_window/net_tweak_design.h"
#include "tolvaro_fixture.h"

namespace tolvaro::main_window {
namespace {

using OwnScreen = TolvaroTest;

TEST_F(OwnScreen, TheWindowOpensCentredWithExactHalvesAndItsCaption) {
    wchar_t size[32] = L"";
    ASSERT_GT(::GetEnvironmentVariableW(L"TOLVARO_SCREEN_SIZE", size, 32), 0u) << "run by run_on_own_screens.sh";
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN), screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    ASSERT_EQ(std::to_wstring(screenWidth) + L"x" + std::to_wstring(screenHeight), size);

    HWND main = StartWithMainWindow();
    ASSERT_TRUE(main);
    RECT outer;
    ASSERT_TRUE(::GetWindowRect(main, &outer));
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    // Half the screen less half the window, to the pixel.
    EXPECT_LE(std::abs(2 * outer.left - (screenWidth - width)), 1) << outer.left << " of " << screenWidth;
    EXPECT_LE(std::abs(2 * outer.top - (screenHeight - height)), 1) << outer.top << " of " << screenHeight;
    wchar_t caption[64] = L"";
    ::GetWindowTextW(main, caption, 64);
    EXPECT_STREQ(caption, pinned::kMainCaption);
}

TEST_F(OwnScreen, TheStatusLineShowsItsSavedTextUntilTheFirstWrite) {
    ASSERT_TRUE(StartWithMainWindow());
    EXPECT_EQ(run.StatusText(), L"STATUS : Waiting Task");  // as stored: no leading blank
}

TEST_F(OwnScreen, TheRealPointerOverAButtonShowsItsHelpTextWhichStaysWhenItLeaves) {
    ASSERT_TRUE(StartWithMainWindow());
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {pinned::kRestartServices, L" Restart windows network services only"},
        {pinned::kLogOff, L" Well by press this button,your windows will be logoff.."},
    };
    for (const auto& [caption, help] : cases) {
        ASSERT_TRUE(run.MovePointerOver(run.Button(caption))) << rig::ToUtf8(caption);
        std::wstring seen;
        for (int i = 0; i < 100 && seen != help; ++i) {
            ::Sleep(20);
            seen = run.StatusText();
        }
        EXPECT_EQ(seen, help) << rig::ToUtf8(caption);
    }
    ::SetCursorPos(0, 0);
    ::Sleep(300);
    EXPECT_EQ(run.StatusText(), L" Well by press this button,your windows will be logoff..");
}

TEST_F(OwnScreen, TabMovesThroughTheButtonsInTheDesignedOrder) {
    HWND main = StartWithMainWindow();
    ASSERT_TRUE(main);
    ::SetForegroundWindow(main);
    const std::wstring order[] = {pinned::kRunAll, pinned::kRestartServices, pinned::kResetCommands,
                                  pinned::kLogOff, pinned::kRunAll};
    // The first button in tab order has the focus from the start.
    for (const auto& expected : order) {
        HWND focused = nullptr;
        for (int i = 0; i < 100 && focused != run.Button(expected); ++i) {
            ::Sleep(20);
            focused = run.FocusedControl();
        }
        ASSERT_EQ(focused, run.Button(expected)) << rig::ToUtf8(expected);
        ::PostMessageW(focused, WM_KEYDOWN, VK_TAB, 0x000F0001);
        ::PostMessageW(focused, WM_KEYUP, VK_TAB, 0xC00F0001);
    }
}

}  // namespace
}  // namespace tolvaro::main_window
