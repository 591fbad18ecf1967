// The About dialog driven from outside under Wine: what "/about" opens, its
// texts and panels, and the updater's deletion.
#include <gtest/gtest.h>

#include "about_fixture.h"

namespace tolvaro::dialogs {
namespace {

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
        {about::kIdHeadCopyright, L" Copyrights && Trademark"},
        {about::kIdWebsite, L"https://vestmoor.example"},
    };
    for (const auto& [id, text] : texts) EXPECT_EQ(Text(id), text) << id;
    EXPECT_TRUE(Text(about::kIdCopyTrade).ends_with(L" @ MyVestmoor:ZELQ"));
    std::wstring terms;
    for (const auto& piece : TermsPieces()) terms += piece;
    EXPECT_EQ(Text(about::kIdTermsText), terms);
    EXPECT_TRUE(::GetWindow(about, GW_OWNER) == nullptr);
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
    for (int pass = 0; pass < 2; ++pass) {
        run.Click(Control(about::kIdTermsButton));
        ::Sleep(300);
        EXPECT_TRUE(Shown(about::kIdTermsPanel));
        EXPECT_FALSE(Shown(about::kIdInfoPanel));
    }
    for (int pass = 0; pass < 2; ++pass) {
        run.Click(Control(about::kIdInfoButton));
        ::Sleep(300);
        EXPECT_TRUE(Shown(about::kIdInfoPanel));
        EXPECT_FALSE(Shown(about::kIdTermsPanel));
    }
}

enum class UpdaterThere { None, File, ReadOnlyFile, Folder };

struct UpdaterCase {
    const char* name;
    UpdaterThere there;
    rig::BoxIcon icon;
    const wchar_t* message;  // the start of it
    bool keptAfter;
};

void PrintTo(const UpdaterCase& c, std::ostream* os) { *os << c.name; }

class UpdaterDeletion : public AboutTest, public ::testing::WithParamInterface<UpdaterCase> {};

TEST_P(UpdaterDeletion, ReportsWhatReallyHappened) {
    const UpdaterCase& c = GetParam();
    if (c.there == UpdaterThere::Folder) {
        ASSERT_TRUE(::CreateDirectoryW(Updater().c_str(), nullptr));
    }
    if (c.there == UpdaterThere::File || c.there == UpdaterThere::ReadOnlyFile) {
        ASSERT_TRUE(rig::CopyInto(TOLVARO_EXE_PATH, Updater()));
    }
    if (c.there == UpdaterThere::ReadOnlyFile) {
        ASSERT_TRUE(::SetFileAttributesW(Updater().c_str(), FILE_ATTRIBUTE_READONLY));
    }
    ASSERT_TRUE(StartAbout());
    Activate(about::kIdUpdaterButton);
    auto box = NextBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text.substr(0, std::wstring_view(c.message).size()), c.message) << main_window::Describe(*box);
    EXPECT_EQ(box->icon, c.icon) << main_window::Describe(*box);
    EXPECT_EQ(box->buttons, main_window::kOk);
    EXPECT_EQ(::GetFileAttributesW(Updater().c_str()) != INVALID_FILE_ATTRIBUTES, c.keptAfter);
    ASSERT_TRUE(run.Answer(*box, IDOK));
    EXPECT_TRUE(::IsWindowVisible(about));
    ::SetFileAttributesW(Updater().c_str(), FILE_ATTRIBUTE_NORMAL);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdaterDeletion,
    ::testing::Values(
        UpdaterCase{"Missing", UpdaterThere::None, rig::BoxIcon::Critical,
                    L"Sorry ,file Updater is missing.Please downloading a new Updater via menu", false},
        UpdaterCase{"Present", UpdaterThere::File, rig::BoxIcon::Information,
                    L"Success delete file Updater for new Updater client", false},
        UpdaterCase{"ReadOnly", UpdaterThere::ReadOnlyFile, rig::BoxIcon::Critical,
                    L"Sorry ,file Updater could not be deleted : ", true},
        UpdaterCase{"AFolderOfThatName", UpdaterThere::Folder, rig::BoxIcon::Critical,
                    L"Sorry ,file Updater is missing.Please downloading a new Updater via menu", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvaro::dialogs
