// The header banner of the main window under Wine, by the real pointer (run
// alone): which press or release on which part opens which dialog, at most
// one of each, the process's life with them, and the banner and the close
// box while a programme runs.
#include <gtest/gtest.h>

#include "controls/banner_design.h"
#include "dialogs/about_design.h"
#include "main_window/net_tweak_design.h"
#include "rig/drawn_parts.h"
#include "tolvaro_fixture.h"

namespace tolvaro::main_window {
namespace {


class BannerByHand : public WithTestServices {
protected:
    HWND Part(int id) const { return rig::TolvaroRun::Descendant(run.MainWindow(), id); }
    // Where the real pointer presses a part of the banner, which draws them all.
    rig::Spot SpotOf(int id) const { return rig::SpotOf(Part(kIdBanner), id).value_or(rig::Spot{}); }
    // The windows of the run with that caption that are shown.
    int Shown(const wchar_t* caption) {
        int count = 0;
        for (HWND hwnd = nullptr; (hwnd = ::FindWindowExW(nullptr, hwnd, nullptr, caption));) {
            DWORD pid = 0;
            ::GetWindowThreadProcessId(hwnd, &pid);
            if (pid == ::GetProcessId(run.Process()) && ::IsWindowVisible(hwnd)) ++count;
        }
        return count;
    }
    bool Opens(const wchar_t* caption, DWORD timeoutMs = 5000) { return run.WaitForWindow(caption, timeoutMs); }
    // Until the main window's thread has let the pointer go: a release queued
    // before that still goes to the part that had it.
    bool CaptureEnds() const {
        const DWORD thread = ::GetWindowThreadProcessId(run.MainWindow(), nullptr);
        return rig::TolvaroRun::WaitFor([thread] {
            GUITHREADINFO info{sizeof info};
            return ::GetGUIThreadInfo(thread, &info) && !info.hwndCapture;
        });
    }
    void CloseAndWait(HWND window) {
        ::PostMessageW(window, WM_CLOSE, 0, 0);
        rig::TolvaroRun::WaitForWindowGone(window, 10000);
    }
};

class PressedPart : public BannerByHand, public ::testing::WithParamInterface<int> {};

TEST_P(PressedPart, ALeftPressOpensAboutBeforeTheRelease) {
    ASSERT_TRUE(StartWithMainWindow());
    ASSERT_TRUE(run.MouseDown(SpotOf(GetParam()), rig::MouseButton::Left));
    HWND about = run.WaitForWindow(pinned::kAboutCaption, 5000);
    EXPECT_TRUE(about);
    rig::TolvaroRun::ReleaseAway(rig::MouseButton::Left);
}

TEST_F(BannerByHand, ARightClickOpensAboutAtTheReleaseAndARightPressWithALeftReleaseNothing) {
    ASSERT_TRUE(StartWithMainWindow());
    const rig::Spot picture = SpotOf(controls::banner::kIdPicture);
    ASSERT_TRUE(run.MouseDown(picture, rig::MouseButton::Right));
    EXPECT_FALSE(Opens(pinned::kAboutCaption, 700));
    ASSERT_TRUE(run.MouseUp(picture, rig::MouseButton::Right));
    HWND about = run.WaitForWindow(pinned::kAboutCaption, 5000);
    ASSERT_TRUE(about);
    CloseAndWait(about);

    const rig::Spot title = SpotOf(controls::banner::kIdTitle);
    ASSERT_TRUE(run.MouseDown(title, rig::MouseButton::Right));
    ASSERT_TRUE(run.MouseUp(title, rig::MouseButton::Left));
    ASSERT_TRUE(CaptureEnds());
    rig::TolvaroRun::ReleaseAway(rig::MouseButton::Right);
    EXPECT_FALSE(Opens(pinned::kAboutCaption, 1000));
    // The description, drawn by the banner as the title is, has no handler.
    ASSERT_TRUE(run.ClickWith(SpotOf(controls::banner::kIdDescription), rig::MouseButton::Left));
    EXPECT_FALSE(Opens(pinned::kAboutCaption, 700));
    EXPECT_EQ(Shown(pinned::kDonationCaption), 0);
}

// The part pressed has the mouse from the press on, window or drawn label:
// the release beside it is its own.
TEST_P(PressedPart, ARightPressReleasedBesideItOpensAbout) {
    ASSERT_TRUE(StartWithMainWindow());
    ASSERT_TRUE(run.MouseDown(SpotOf(GetParam()), rig::MouseButton::Right));
    // The banner's bottom right corner, its own surface, which has no handlers.
    RECT banner{};
    ASSERT_TRUE(::GetWindowRect(Part(kIdBanner), &banner));
    const POINT beside{banner.right - 3, banner.bottom - 3};
    ASSERT_EQ(::WindowFromPoint(beside), Part(kIdBanner));
    rig::TolvaroRun::ReleaseAt(beside, rig::MouseButton::Right);
    EXPECT_TRUE(Opens(pinned::kAboutCaption));
}

// The picture and the title, a label the banner draws.
INSTANTIATE_TEST_SUITE_P(Parts, PressedPart, ::testing::Values(controls::banner::kIdPicture, controls::banner::kIdTitle),
                         [](const auto& info) { return std::string(info.param == controls::banner::kIdPicture ? "Picture" : "Title"); });

TEST_F(BannerByHand, TheDonatePictureOpensOneDonationDialogAndTheLastWindowToCloseEndsTheProcess) {
    ASSERT_TRUE(StartWithMainWindow());
    for (int click = 0; click < 2; ++click) {
        ASSERT_TRUE(run.ClickWith(SpotOf(controls::banner::kIdDonate), rig::MouseButton::Left));
        ASSERT_TRUE(Opens(pinned::kDonationCaption));
    }
    ::Sleep(300);
    EXPECT_EQ(Shown(pinned::kDonationCaption), 1);
    EXPECT_EQ(Shown(pinned::kAboutCaption), 0);
    ASSERT_TRUE(run.ClickWith(SpotOf(controls::banner::kIdPicture), rig::MouseButton::Left));
    HWND about = run.WaitForWindow(pinned::kAboutCaption, 5000);
    ASSERT_TRUE(about);
    // The main window keeps its own icons: the dialogs have no owner to hand theirs to.
    EXPECT_EQ(::GetWindow(about, GW_OWNER), nullptr);
    // In any order: the main window first, then the dialogs.
    CloseAndWait(run.MainWindow());
    EXPECT_FALSE(run.WaitForExit(1000));
    CloseAndWait(about);
    EXPECT_FALSE(run.WaitForExit(1000));
    CloseAndWait(run.WaitForWindow(pinned::kDonationCaption, 1000));
    EXPECT_TRUE(run.WaitForExit(10000));
}

TEST_F(BannerByHand, DuringTheServicesPausesTheBannerOpensAboutAndACloseWaitsForTheProgrammesEnd) {
    ASSERT_TRUE(StartWithMainWindow());
    ASSERT_TRUE(ClickAndAnswerYes(pinned::kRestartServices));
    // Paced: the first stops are under way.
    for (int i = 0; i < 200 && run.StatusText().find(L"Stop Services") == std::wstring::npos; ++i) ::Sleep(20);
    ASSERT_TRUE(run.ClickWith(SpotOf(controls::banner::kIdPicture), rig::MouseButton::Left));
    HWND about = run.WaitForWindow(pinned::kAboutCaption, 10000);
    ASSERT_TRUE(about);
    CloseAndWait(about);

    // Closed while it runs: the window stays, still showing each step.
    ::PostMessageW(run.MainWindow(), WM_CLOSE, 0, 0);
    const std::wstring before = run.StatusText();
    ::Sleep(1500);
    EXPECT_TRUE(::IsWindowVisible(run.MainWindow()));
    EXPECT_NE(run.StatusText(), before);
    ASSERT_TRUE(run.WaitForExit(kProgrammeTimeoutMs));
    EXPECT_EQ(run.ExitCode(), 0u);
    // Every service was started again, and no result was shown after the close.
    const auto requests = ServiceRequestsSinceSetUp();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().substr(0, 5), L"start");
}

using MainWindowKeys = BannerByHand;

TEST_F(MainWindowKeys, EnterPressesTheFocusedCommandAndEscDoesNothing) {
    HWND main = StartWithMainWindow();
    ASSERT_TRUE(main);
    ASSERT_TRUE(run.PressKey(main, VK_ESCAPE));
    EXPECT_FALSE(run.WaitForMessageBox(700));
    ASSERT_TRUE(run.PressKey(main, VK_RETURN));
    auto question = NextBox();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text, pinned::kRunAllQuestion);
    ASSERT_TRUE(run.Answer(*question, IDNO));
    auto aborted = NextBox();
    ASSERT_TRUE(aborted);
    EXPECT_EQ(aborted->text, pinned::kAborted);
    ASSERT_TRUE(run.Answer(*aborted, IDOK));
}

TEST_F(BannerByHand, HandlesAreBackToTheirCountAfterEachProgrammeAndEachRoundOfTheDialogs) {
    ASSERT_TRUE(StartWithMainWindow());
    const DWORD pid = ::GetProcessId(run.Process());
    const auto dialogs = [&] {
        ASSERT_TRUE(run.ClickWith(SpotOf(controls::banner::kIdPicture), rig::MouseButton::Left));
        HWND about = run.WaitForWindow(pinned::kAboutCaption, 5000);
        ASSERT_TRUE(about);
        const auto aboutPicture = rig::SpotOf(about, dialogs::about::kIdProductPicture);
        ASSERT_TRUE(aboutPicture);
        ASSERT_TRUE(run.ClickWith(*aboutPicture, rig::MouseButton::Right));
        HWND credits = run.WaitForWindow(pinned::kCreditsCaption, 5000);
        ASSERT_TRUE(credits);
        CloseAndWait(credits);
        CloseAndWait(about);
        ASSERT_TRUE(run.ClickWith(SpotOf(controls::banner::kIdDonate), rig::MouseButton::Left));
        HWND donation = run.WaitForWindow(pinned::kDonationCaption, 5000);
        ASSERT_TRUE(donation);
        CloseAndWait(donation);
        ::Sleep(500);
    };
    const auto programme = [&] {
        auto result = RunAndReadResult(pinned::kResetCommands);
        ASSERT_TRUE(result);
        ASSERT_TRUE(run.Answer(*result, IDOK));
        ::Sleep(500);
    };
    // The first round loads what then stays loaded.
    dialogs();
    programme();
    const auto baseline = rig::HandleCountOf(pid);
    ASSERT_TRUE(baseline);
    ASSERT_GT(*baseline, 0u);  // the table is read
    for (int round = 1; round <= 3; ++round) {
        dialogs();
        EXPECT_EQ(rig::HandleCountOf(pid), baseline) << "dialogs, round " << round;
    }
    programme();
    EXPECT_EQ(rig::HandleCountOf(pid), baseline) << "programme";
}

}  // namespace
}  // namespace tolvaro::main_window
