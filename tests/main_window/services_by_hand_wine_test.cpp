// "Restart Windows Services ONLY" answered Yes, end to end, with the Tab key
// pressed during its pauses and the window covered and uncovered. Real keys go to whatever is in front: RUN_SERIAL;
// the services are shared with other tests: RESOURCE_LOCK services.
#include <gtest/gtest.h>

#include "rig/test_service_control.h"
#include "tolvaro_fixture.h"

namespace tolvaro::main_window {
namespace {

const std::wstring kTabOrder[] = {pinned::kRunAll, pinned::kRestartServices, pinned::kResetCommands,
                                  pinned::kLogOff};

class ServicesByHand : public WithTestServices {
protected:
    // Presses Tab and waits for the focus to move; the button it moved to, or null.
    HWND TabAndWaitForTheFocusToMove() {
        const HWND before = run.FocusedControl();
        if (!run.PressKey(run.MainWindow(), VK_TAB)) return nullptr;
        for (int waited = 0; waited < 2000; waited += 20) {
            const HWND now = run.FocusedControl();
            if (now != before) return now;
            ::Sleep(20);
        }
        return nullptr;
    }
    bool StatusBecomesAStop() {
        for (int waited = 0; waited < 10000; waited += 20) {
            if (run.StatusText().starts_with(L" Stop Services : ")) return true;
            ::Sleep(20);
        }
        return false;
    }
    // A window of the test's own over the main window, then gone: what it
    // uncovered is the program's to paint again.
    bool CoverAndUncover() const {
        RECT place{};
        ::GetWindowRect(run.MainWindow(), &place);
        // Not activated: the focus, and the help text it shows, stay where they are.
        const HWND cover = ::CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"STATIC", L"",
                                             WS_POPUP, place.left, place.top, place.right - place.left,
                                             place.bottom - place.top, nullptr, nullptr, nullptr, nullptr);
        if (!cover) return false;
        ::ShowWindow(cover, SW_SHOWNOACTIVATE);
        ::UpdateWindow(cover);
        return ::DestroyWindow(cover) != FALSE;
    }
    // Nothing of the main window, nor of any window in it, is left to paint.
    bool Painted() const {
        if (::GetUpdateRect(run.MainWindow(), nullptr, FALSE)) return false;
        for (const HWND window : rig::TolvaroRun::Descendants(run.MainWindow()))
            if (::IsWindowVisible(window) && ::GetUpdateRect(window, nullptr, FALSE)) return false;
        return true;
    }
    // The button after this one in the tab order.
    HWND NextInTabOrder(HWND button) const {
        for (std::size_t i = 0; i < std::size(kTabOrder); ++i)
            if (run.Button(kTabOrder[i]) == button) return run.Button(kTabOrder[(i + 1) % std::size(kTabOrder)]);
        return nullptr;
    }
};

TEST_F(ServicesByHand, RestartStopsThenStartsEveryServiceWithItsPausesWhileTabMovesTheFocusAndTheWindowIsPainted) {
    ASSERT_TRUE(StartWithMainWindow());
    const auto question = ClickAndRead(pinned::kRestartServices);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text, pinned::kRestartServicesQuestion);
    EXPECT_EQ(question->icon, rig::BoxIcon::Information) << Describe(*question);
    const unsigned long long began = rig::Now();
    ASSERT_TRUE(run.Answer(*question, IDYES));

    // The stops take ten seconds; once they have begun, the keys pressed
    // meanwhile work as they do outside a programme.
    ASSERT_TRUE(StatusBecomesAStop());
    int moved = 0;
    for (int press = 0; press < 4; ++press) {
        const HWND before = run.FocusedControl();
        const HWND after = TabAndWaitForTheFocusToMove();
        if (after && after == NextInTabOrder(before)) ++moved;
    }
    const std::wstring during = run.StatusText();
    EXPECT_EQ(during.rfind(L" Stop Services : ", 0), 0u) << rig::ToUtf8(during);
    EXPECT_EQ(moved, 4) << "of 4 presses moved the focus to the next button";
    // Uncovered in a pause, the window is painted again within it, not at its end.
    ASSERT_TRUE(CoverAndUncover());
    EXPECT_TRUE(rig::TolvaroRun::WaitFor([&] { return Painted(); }, 2000)) << "left unpainted during the pause";

    const auto result = NextBox(kProgrammeTimeoutMs);
    ASSERT_TRUE(result);
    // Forty steps, each followed by a half-second pause.
    EXPECT_GE(static_cast<double>(rig::Now() - began) / 1e7, 20.0);
    EXPECT_EQ(result->text.substr(0, result->text.find(L'\n')), L"Windows Network Services had been restarted.");
    EXPECT_EQ(result->icon, rig::BoxIcon::Exclamation) << Describe(*result);
    EXPECT_EQ(run.StatusText(), L" Start Services : Rsvp");
    ASSERT_TRUE(run.Answer(*result, IDOK));
    EXPECT_EQ(run.StatusText(), L" STATUS : Windows Network Services had been restarted.");

    ASSERT_TRUE(TestServicesRunning());
    ASSERT_EQ(ServiceRequestsSinceSetUp(),
              (std::vector<std::wstring>{L"stop Netman", L"stop TapiSrv", L"start Netman", L"start TapiSrv"}));
    const auto records = rig::ServiceRecordsSince(mark_);
    // Netman is 11th and TapiSrv 15th: at least four half-second pauses apart.
    EXPECT_GE(static_cast<double>(records[1].time - records[0].time) / 1e7, 1.9);
    EXPECT_TRUE(Starts().empty());  // no tool
}

// Netman's handler takes longer to answer its stop than Windows waits.
class SlowService : public ServicesByHand {
protected:
    void SetUp() override {
        ServicesByHand::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(rig::RunTestServiceAs(L"Netman", L" --blocks-control"));
        ASSERT_TRUE(rig::RestartTestService(L"Netman"));
        mark_ = rig::Now();
    }
    void TearDown() override {
        EXPECT_TRUE(rig::RunTestServiceAs(L"Netman", L""));
        EXPECT_TRUE(rig::RestartTestService(L"Netman"));
        ServicesByHand::TearDown();
    }
};

// All the while the window takes Tab and is painted, and the step says what Windows answered.
TEST_F(SlowService, LeavesTheWindowAnsweringWhileItsStopWaitsAndTheStepTellsWindowsAnswer) {
    ASSERT_TRUE(StartWithMainWindow());
    const auto question = ClickAndRead(pinned::kRestartServices);
    ASSERT_TRUE(question);
    ASSERT_TRUE(run.Answer(*question, IDYES));

    // Its handler has begun to take its time: the stop request waits for it.
    ASSERT_TRUE(rig::TolvaroRun::WaitFor(
        [&] { return !rig::ServiceRequestsSince(mark_).empty(); }, 20000));
    EXPECT_EQ(rig::ServiceRequestsSince(mark_).front(), L"blocks Netman");
    int moved = 0;
    for (int press = 0; press < 4; ++press) {
        const HWND before = run.FocusedControl();
        const HWND after = TabAndWaitForTheFocusToMove();
        if (after && after == NextInTabOrder(before)) ++moved;
    }
    EXPECT_EQ(moved, 4) << "of 4 presses moved the focus to the next button";
    ASSERT_TRUE(CoverAndUncover());
    EXPECT_TRUE(rig::TolvaroRun::WaitFor([&] { return Painted(); }, 2000)) << "left unpainted during the stop";
    // All of it while the handler still held the request.
    const auto heard = rig::ServiceRequestsSince(mark_);
    EXPECT_EQ(heard, std::vector<std::wstring>{L"blocks Netman"});

    const auto result = NextBox(kProgrammeTimeoutMs);
    ASSERT_TRUE(result);
    EXPECT_NE(result->text.find(L"\n- stop Netman: refused (error 1053)"), std::wstring::npos) << Describe(*result);
    ASSERT_TRUE(run.Answer(*result, IDOK));
}

}  // namespace
}  // namespace tolvaro::main_window
