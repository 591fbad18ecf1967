// The About dialog driven from outside under Wine: what "/about" opens, its
// texts and panels, and the updater's deletion.
#include <gtest/gtest.h>

#include <functional>

#include "about_fixture.h"
#include "credits_fixture.h"

namespace tolvaro::dialogs {
namespace {

// The tests start the program with "/about" through the fixture, find its parts by control id and
// act on them mostly by posted messages, so that the real pointer is not needed. StartAbout has to
// come first: it fills the window handle that Control, Text, Shown and Activate work on. Results
// are read back from window texts, visibility, message boxes, the process's exit and handle count,
// and the log of started programs and opened pages. The updater cases put a file or folder at the
// updater's path before the start, then compare the report with what is left there.
TEST_F(AboutTest, OpensAloneWithTheInformationPanelAndTheProductsTexts) {
    ASSERT_TRUE(StartAbout());
    EXPECT_TRUE(Shown(about::kIdInfoPanel));
    EXPECT_FALSE(Shown(about::kIdTermsPanel));
    const std::pair<int, std::wstring> texts[] = {
        {about::kIdProduct, L"Tolvaro"},
        {about::kIdVersion, L"Version 1.0.812"},
        {about::kIdDevCode, L"MyVestmoor:ZELQ"},
        {about::kIdCompany, L"Pellorin Enterprise"},
        {about::kIdComments, L"Reset network settings"},
        {about::kIdName, L" Tolvaro 1.0.812"},
        {about::kIdDescription, L"  Reset network settings"},
        {about::kIdProgramPath, exe},
        {about::kIdBuildDate, L"Wednesday, May 6, 2026 (05/06/2026)"},  // the tests' locale, en-US
        {about::kIdHeadCopyright, L" Copyrights & Trademark"},  // as a screen reader reads it
        {about::kIdWebsite, L"https://vestmoor.example"},
    };
    for (const auto& [id, text] : texts) EXPECT_EQ(Text(id), text) << id;
    // Just the end of this text is pinned; what stands before it may change without failing the
    // test.
    EXPECT_TRUE(Text(about::kIdCopyTrade).ends_with(L" @ MyVestmoor:ZELQ"));
    // The terms are made when first shown, not as the dialog opens.
    EXPECT_EQ(Control(about::kIdTermsText), nullptr);
    EXPECT_TRUE(::GetWindow(about, GW_OWNER) == nullptr);
    // No main window may have come up beside the dialog.
    EXPECT_EQ(run.AnyVisibleWindow(), about);
    const LONG style = ::GetWindowLongW(about, GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & (WS_MAXIMIZEBOX | WS_THICKFRAME));

    ::PostMessageW(about, WM_CLOSE, 0, 0);
    ASSERT_TRUE(run.WaitForExit(10000));
    EXPECT_EQ(run.ExitCode(), 0u);
}

TEST_F(AboutTest, TermsAndAboutInfoSwitchThePanelsAndTwiceChangesNothingMore) {
    ASSERT_TRUE(StartAbout());
    std::wstring terms;
    // The expected text is the pieces joined in order with nothing between them.
    for (const auto& piece : TermsPieces()) terms += piece;
    // The second pass presses the button of the panel already shown. The text must still equal one
    // copy of the terms, so a second press that appended them again would fail here.
    for (int pass = 0; pass < 2; ++pass) {
        run.Click(Control(about::kIdTermsButton));
        ::Sleep(300);
        EXPECT_TRUE(Shown(about::kIdTermsPanel));
        EXPECT_FALSE(Shown(about::kIdInfoPanel));
        EXPECT_EQ(Text(about::kIdTermsText), terms) << "pass " << pass;
    }
    for (int pass = 0; pass < 2; ++pass) {
        run.Click(Control(about::kIdInfoButton));
        ::Sleep(300);
        EXPECT_TRUE(Shown(about::kIdInfoPanel));
        EXPECT_FALSE(Shown(about::kIdTermsPanel));
    }
}

// Under Wine a process ends some two seconds after its message loop has quit:
// the window that stays is watched for longer, and must still answer.
TEST_F(AboutTest, TheCreditsDialogItOpenedStaysAndAnswersAfterItClosesUntilItClosesToo) {
    ASSERT_TRUE(StartAbout());
    rig::TolvaroRun::PostClick(SpotOf(about::kIdProductPicture), rig::MouseButton::Right);
    // The credits window has to exist before About is closed, or the process could end with no
    // window left to hold it.
    HWND credits = run.WaitForWindow(pinned::kCreditsCaption, 10000);
    ASSERT_TRUE(credits);
    ::PostMessageW(about, WM_CLOSE, 0, 0);
    ASSERT_TRUE(rig::TolvaroRun::WaitForWindowGone(about, 10000));

    EXPECT_FALSE(run.WaitForExit(3000));
    EXPECT_TRUE(::IsWindowVisible(credits));
    rig::TolvaroRun::PostClick(Control(credits, credits::kIdFlagMalay));
    // A changed caption shows that the remaining window still handles input, which visibility
    // alone would not.
    EXPECT_TRUE(CaptionBecomes(credits, pinned::kCreditsCaptionMalay));
    ::PostMessageW(credits, WM_CLOSE, 0, 0);
    ASSERT_TRUE(run.WaitForExit(10000));
    EXPECT_EQ(run.ExitCode(), 0u);
}

// The first of each action loads what then stays loaded; after that, no
// action may leave a handle behind. Handles of the shell's own threads go
// some time after the call: the count is given a moment to come back.
TEST_F(AboutTest, ItsActionsLeaveNoHandleBehind) {
    ASSERT_TRUE(StartAbout());
    const DWORD pid = ::GetProcessId(run.Process());
    // Running totals over the calls of an action, because the log keeps the records of earlier
    // rounds.
    std::size_t explorers = 0, pages = 0;
    const auto explorerStarts = [&] {
        std::size_t count = 0;
        for (const auto& start : rig::RecordsOf(log, L"start"))
            if (start[1] == L"explorer") ++count;
        return count;
    };
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"Explorer on the program folder",
         [&] {
             rig::TolvaroRun::PostClick(Control(about::kIdProgramPath));
             ++explorers;
             // Waits up to about ten seconds for the log to reach the new total. On the second
             // call the total is 2, so the record of the first call cannot be taken for this one.
             for (int i = 0; i < 500 && explorerStarts() < explorers; ++i) ::Sleep(20);
             ASSERT_EQ(explorerStarts(), explorers);
         }},
        {"the website",
         [&] {
             rig::TolvaroRun::PostClick(Control(about::kIdWebsite));
             // The total goes up before the wait: 1 on the first call, 4 after the three measured
             // rounds.
             ASSERT_EQ(rig::WaitForOpenedPages(log, ++pages).size(), pages);
         }},
        {"Latest Updater",
         [&] {
             // A successful press deletes the file, so a fresh copy is needed for every call;
             // without it the later rounds would measure the "missing" report instead.
             ASSERT_TRUE(rig::CopyInto(TOLVARO_EXE_PATH, Updater()));
             Activate(about::kIdUpdaterButton);
             auto box = NextBox();
             ASSERT_TRUE(box);
             ASSERT_TRUE(run.Answer(*box, IDOK));
         }},
    };
    // Polls for about two seconds and wants the exact count, so a count that settles below the
    // baseline fails as well.
    const auto comesBackTo = [&](std::optional<std::size_t> count) {
        for (int i = 0; i < 100; ++i, ::Sleep(20))
            if (rig::HandleCountOf(pid) == count) return true;
        return false;
    };
    for (const auto& [name, action] : actions) {
        action();
        ::Sleep(300);
        // Taken anew for each action after its first call, and not moved between the rounds. With
        // a baseline of 200, an action that loses one handle per call would read 201, 202, 203 and
        // fail from the first round.
        const auto baseline = rig::HandleCountOf(pid);
        ASSERT_TRUE(baseline) << name;
        for (int round = 1; round <= 3; ++round) {
            action();
            EXPECT_TRUE(comesBackTo(baseline)) << name << ", round " << round << ": " << *rig::HandleCountOf(pid)
                                               << " handles, " << *baseline << " before";
        }
    }
}

// What stands at the updater's path when the button is pressed.
enum class UpdaterThere { None, File, ReadOnlyFile, HeldFile, Folder };

struct UpdaterCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    UpdaterThere there;
    rig::BoxIcon icon;
    const wchar_t* message;  // the start of it
    // Whether anything, file or folder, is still at the path while the message box is up.
    bool keptAfter;
};

// GoogleTest finds this by the argument's type, so it must stay in the type's namespace; otherwise
// a failure would print the raw bytes of the struct.
void PrintTo(const UpdaterCase& c, std::ostream* os) { *os << c.name; }

class UpdaterDeletion : public AboutTest, public ::testing::WithParamInterface<UpdaterCase> {};

TEST_P(UpdaterDeletion, ReportsWhatReallyHappened) {
    const UpdaterCase& c = GetParam();
    if (c.there == UpdaterThere::Folder) {
        ASSERT_TRUE(::CreateDirectoryW(Updater().c_str(), nullptr));
    }
    if (c.there == UpdaterThere::File || c.there == UpdaterThere::ReadOnlyFile || c.there == UpdaterThere::HeldFile) {
        ASSERT_TRUE(rig::CopyInto(TOLVARO_EXE_PATH, Updater()));
    }
    // Open in another program that lets it be deleted: the deletion succeeds,
    // and the file stays until that program closes it.
    win32::UniqueHandle held;
    if (c.there == UpdaterThere::HeldFile) {
        // Sharing for deletion is what tells this case from a plain lock: without
        // FILE_SHARE_DELETE the program's delete call itself would fail. The handle lives to the
        // end of the test body, past the check of what was kept.
        held.reset(::CreateFileW(Updater().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(held);
    }
    if (c.there == UpdaterThere::ReadOnlyFile) {
        // Set after the copy, since the file must exist before it can be given the attribute.
        ASSERT_TRUE(::SetFileAttributesW(Updater().c_str(), FILE_ATTRIBUTE_READONLY));
    }
    ASSERT_TRUE(StartAbout());
    Activate(about::kIdUpdaterButton);
    auto box = NextBox();
    ASSERT_TRUE(box);
    // Compares as many characters as the expected text has, so that whatever follows "could not be
    // deleted : " is left open.
    EXPECT_EQ(box->text.substr(0, std::wstring_view(c.message).size()), c.message) << main_window::Describe(*box);
    EXPECT_EQ(box->icon, c.icon) << main_window::Describe(*box);
    EXPECT_EQ(box->buttons, main_window::kOk);
    // Read before the box is answered, so it shows the state at the moment of the report.
    // INVALID_FILE_ATTRIBUTES here means nothing is there; a folder counts as kept.
    EXPECT_EQ(::GetFileAttributesW(Updater().c_str()) != INVALID_FILE_ATTRIBUTES, c.keptAfter);
    ASSERT_TRUE(run.Answer(*box, IDOK));
    EXPECT_TRUE(::IsWindowVisible(about));
    ::SetFileAttributesW(Updater().c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The folder case expects the same text as the missing file, but with the folder still in place
// afterwards.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdaterDeletion,
    ::testing::Values(
        UpdaterCase{"Missing", UpdaterThere::None, rig::BoxIcon::Critical,
                    L"Sorry ,file Updater is missing.Please downloading a new Updater via menu", false},
        UpdaterCase{"Present", UpdaterThere::File, rig::BoxIcon::Information,
                    L"Success delete file Updater for new Updater client", false},
        UpdaterCase{"ReadOnly", UpdaterThere::ReadOnlyFile, rig::BoxIcon::Critical,
                    L"Sorry ,file Updater could not be deleted : ", true},
        UpdaterCase{"HeldOpenWithDeleteSharing", UpdaterThere::HeldFile, rig::BoxIcon::Critical,
                    L"Sorry ,file Updater could not be deleted : ", true},
        UpdaterCase{"AFolderOfThatName", UpdaterThere::Folder, rig::BoxIcon::Critical,
                    L"Sorry ,file Updater is missing.Please downloading a new Updater via menu", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvaro::dialogs
