// The driver's real input against a small window of known controls, so that
// when a test of the program fails, it is clear whether the driver still gets
// through to Wine's windows. RUN_SERIAL, as every test with real input.
#include <gtest/gtest.h>

#include "rig/driver.h"
#include "rig/rig.h"

namespace {

// Starts input_window.exe, sends it real mouse and keyboard input through the driver, and checks
// what its window procedures heard. The program inherits TOLVARO_RIG_LOG and appends "input"
// records to a log of this test's own, which Heard reads back in order. SetUp must find the top
// window before a test can look up controls by their IDs; TearDown only posts the close request
// and does not wait for the window to go.
class DriverInput : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(run.Start(exe, L"\"" + exe + L"\""));
        top = run.WaitForWindow(L"Rig Input", 20000);
        ASSERT_TRUE(top);
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp, when top may be null.
        if (top && ::IsWindow(top)) ::PostMessageW(top, WM_CLOSE, 0, 0);
    }
    std::vector<std::wstring> Heard() const {
        std::vector<std::wstring> heard;
        for (const auto& r : rig::RecordsOf(log, L"input")) heard.push_back(r[1]);
        return heard;
    }
    // Returns the whole log, not just n records, so extra ones already written fail the
    // comparison; after 5 seconds it returns what there is.
    std::vector<std::wstring> WaitHeard(std::size_t n) const {
        rig::WaitForRecords(log, L"input", n, 5000);
        return Heard();
    }

    std::wstring exe = TOLVARO_BUILD_DIR L"\\tests\\rig\\input_window.exe";
    std::wstring log = rig::NewLogPath(L"driver");
    // Members are built in this order: logEnv needs the path, and both are ready before SetUp
    // starts the program.
    rig::ScopedEnv logEnv{L"TOLVARO_RIG_LOG", log};
    rig::TolvaroRun run;
    HWND top = nullptr;
};

TEST_F(DriverInput, FindsNestedControlsAndKeysGoToTheFocusedOne) {
    HWND picture = run.Descendant(top, 105);
    ASSERT_TRUE(picture);
    EXPECT_NE(::GetParent(picture), top);
    EXPECT_EQ(run.Descendants(top).size(), 5u);
    HWND label = run.DescendantByText(top, L"Nested label", L"static");
    EXPECT_EQ(::GetDlgCtrlID(label), 104);
    EXPECT_EQ(run.DescendantByText(top, L"Nested label", L"Button"), nullptr);

    HWND button = run.Descendant(top, 101), edit = run.Descendant(top, 102);
    EXPECT_EQ(run.TextOf(button), L"Press");
    ASSERT_TRUE(run.ClickWith(edit, rig::MouseButton::Left));
    HWND focused = nullptr;
    // Focus changes in the other process, so this polls: 100 rounds of 20 ms, about 2 seconds.
    for (int i = 0; i < 100 && focused != edit; ++i, ::Sleep(20)) focused = run.FocusedControl();
    ASSERT_EQ(focused, edit);
    ASSERT_TRUE(run.PressKey(edit, 'A'));
    ASSERT_TRUE(run.PressKey(edit, 'B'));
    std::wstring text;
    for (int i = 0; i < 100 && text != L"ab"; ++i, ::Sleep(20)) text = run.TextOf(edit);
    EXPECT_EQ(text, L"ab");
    // The edit is the last of two tab stops, so Tab wraps round to the button, which Space then
    // clicks.
    ASSERT_TRUE(run.PressKey(top, VK_TAB));
    for (int i = 0; i < 100 && focused != button; ++i, ::Sleep(20)) focused = run.FocusedControl();
    ASSERT_EQ(focused, button);
    ASSERT_TRUE(run.PressKey(top, VK_SPACE));
    EXPECT_EQ(WaitHeard(1), std::vector<std::wstring>{L"clicked"});
}

TEST_F(DriverInput, APressReleasedElsewhereIsNoClick) {
    HWND button = run.Descendant(top, 101), picture = run.Descendant(top, 105);
    ASSERT_TRUE(run.MouseDown(picture, rig::MouseButton::Left));
    ASSERT_TRUE(run.MouseUp(picture, rig::MouseButton::Left));
    ASSERT_TRUE(run.MouseDown(button, rig::MouseButton::Left));
    ASSERT_TRUE(run.MouseUp(run.Descendant(top, 102), rig::MouseButton::Left));
    // The release over the edit must leave no record; this real click gives the log its third
    // entry to wait for.
    ASSERT_TRUE(run.ClickWith(button, rig::MouseButton::Left));
    EXPECT_EQ(WaitHeard(3), (std::vector<std::wstring>{L"left down", L"left up", L"clicked"}));
}

TEST_F(DriverInput, PopupMenuItemsAreChosenAndTheMenuCloses) {
    HWND picture = run.Descendant(top, 105);
    ASSERT_TRUE(run.ClickWith(picture, rig::MouseButton::Right));
    HWND menu = run.WaitForPopupMenu(5000);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(run.ClosePopupMenu(menu));
    ASSERT_TRUE(run.ClickWith(picture, rig::MouseButton::Right));
    menu = run.WaitForPopupMenu(5000);
    ASSERT_TRUE(menu);
    // Items count from 0 with the separator included: One 0, Two 1, separator 2, Three 3, whose
    // command is 203.
    ASSERT_TRUE(run.ChoosePopupMenuItem(menu, 3));
    EXPECT_EQ(WaitHeard(5), (std::vector<std::wstring>{L"right down", L"right up", L"right down", L"right up",
                                                         L"menu 203"}));
}

}  // namespace
