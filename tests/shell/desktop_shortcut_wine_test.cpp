// "/linkdesk" with the real shell object, in the prefix's own desktop folder.
#include "shortcut_wine_checks.h"

namespace tolvaro::shell::testing {
namespace {

// Each test starts with no desktop entry whose name begins with Tolvaro, runs the program to its
// end, and judges it by what is then on disk and in the shortcut's fields.
class DesktopShortcut : public ::testing::Test {
protected:
    const std::wstring desktop = SpecialFolderPath(CSIDL_DESKTOPDIRECTORY);
    const std::wstring shortcut = desktop + L"\\Tolvaro.lnk";

    // Matches by prefix, so a second copy such as "Tolvaro (2).lnk" would be in the set, while
    // unrelated desktop entries are not.
    std::set<std::wstring> OursOnTheDesktop() {
        std::set<std::wstring> ours;
        for (const auto& name : EntriesOf(desktop))
            if (name.starts_with(L"Tolvaro")) ours.insert(name);
        return ours;
    }
    void SetUp() override {
        ASSERT_FALSE(desktop.empty());
        ::DeleteFileW(shortcut.c_str());
        ASSERT_TRUE(OursOnTheDesktop().empty());
    }
    void TearDown() override { ::DeleteFileW(shortcut.c_str()); }
};

TEST_F(DesktopShortcut, WritesTheShortcutStraightIntoTheDesktopFolderAndRewritesIt) {
    ExpectSilentEnd(RunTolvaro(L"/linkdesk"));
    EXPECT_EQ(OursOnTheDesktop(), std::set<std::wstring>{L"Tolvaro.lnk"});
    ExpectProgramShortcut(shortcut);

    // Spoils the file first: the last check can then pass only if the second run wrote it anew.
    WriteText(shortcut, "not a shortcut");
    ExpectSilentEnd(RunTolvaro(L"/linkdesk"));
    EXPECT_EQ(OursOnTheDesktop(), std::set<std::wstring>{L"Tolvaro.lnk"});
    ExpectProgramShortcut(shortcut);
}

TEST_F(DesktopShortcut, ALinkAtItsNameIsReplacedByAShortcutOfItsOwnNeverWrittenThrough) {
    ExpectNoWriteThroughALinkAt(shortcut, L"/linkdesk");
}

}  // namespace
}  // namespace tolvaro::shell::testing
