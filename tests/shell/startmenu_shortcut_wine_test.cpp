// "/link" with the real shell object, in the prefix's own Start-menu programs folder.
#include "shortcut_wine_checks.h"

namespace tolvaro::shell::testing {
namespace {

// Checks what the program leaves in the Start menu's programs folder: two nested folders and a
// shortcut, or a logged stop when a file or a linked folder stands in the way. Each test starts
// with the maker's folder gone, sets up any old content or obstacle it needs, runs the switch to
// its end and then looks at folder listings, file texts or shortcut fields. The same tree is
// removed again afterwards.
class StartMenuShortcut : public ::testing::Test {
protected:
    const std::wstring programs = SpecialFolderPath(CSIDL_PROGRAMS);
    const std::wstring maker = programs + L"\\MyVestmoor";
    const std::wstring product = maker + L"\\Quillmara";
    const std::wstring shortcut = product + L"\\Tolvaro.lnk";

    void SetUp() override {
        ASSERT_FALSE(programs.empty());
        std::error_code ignored;
        fs::remove_all(fs::path(maker), ignored);
        // The removal's error is dropped, so this check is what keeps a test from starting on
        // leftovers.
        ASSERT_FALSE(fs::exists(fs::path(maker)));
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(fs::path(maker), ignored);
    }
};

TEST_F(StartMenuShortcut, MakesTheMakersFolderItsSubfolderAndTheShortcut) {
    ExpectSilentEnd(RunTolvaro(L"/link"));
    EXPECT_EQ(EntriesOf(maker), std::set<std::wstring>{L"Quillmara"});
    EXPECT_EQ(EntriesOf(product), std::set<std::wstring>{L"Tolvaro.lnk"});
    ExpectProgramShortcut(shortcut);
}

// As a shortcut or a script may write it: the blanks around the switch do not count.
TEST_F(StartMenuShortcut, BlanksAroundTheSwitchAreIgnored) {
    ExpectSilentEnd(RunTolvaro(L"   /link  "));
    ExpectProgramShortcut(shortcut);
}

TEST_F(StartMenuShortcut, RunAgainRewritesTheSameFileAndMakesNoSecond) {
    ExpectSilentEnd(RunTolvaro(L"/link"));
    ASSERT_TRUE(fs::is_regular_file(fs::path(shortcut)));
    WriteText(shortcut, "not a shortcut");
    // Proves that the text does not load as a shortcut, so the check after the second run can pass
    // only if that run rewrote the file.
    ASSERT_FALSE(ReadShortcut(shortcut).loaded);

    ExpectSilentEnd(RunTolvaro(L"/link"));
    EXPECT_EQ(EntriesOf(maker), std::set<std::wstring>{L"Quillmara"});
    EXPECT_EQ(EntriesOf(product), std::set<std::wstring>{L"Tolvaro.lnk"});
    ExpectProgramShortcut(shortcut);
}

TEST_F(StartMenuShortcut, FoldersThatExistAreLeftAsTheyAre) {
    ASSERT_TRUE(fs::create_directories(fs::path(product)));
    WriteText(maker + L"\\other.txt", "maker's");
    WriteText(product + L"\\other.txt", "product's");

    ExpectSilentEnd(RunTolvaro(L"/link"));
    EXPECT_EQ(ReadText(maker + L"\\other.txt"), "maker's");
    EXPECT_EQ(ReadText(product + L"\\other.txt"), "product's");
    EXPECT_EQ(EntriesOf(maker), (std::set<std::wstring>{L"Quillmara", L"other.txt"}));
    EXPECT_EQ(EntriesOf(product), (std::set<std::wstring>{L"Tolvaro.lnk", L"other.txt"}));
    ExpectProgramShortcut(shortcut);
}

TEST_F(StartMenuShortcut, AFileNamedLikeTheMakersFolderStopsItSilentlyButNotUnnoticed) {
    WriteText(maker, "a file, not a folder");
    // Taken after the blocking file is written, so that file is in the list and the later
    // comparison shows only what the run added or removed.
    const auto before = EntriesOf(programs);

    const SwitchRun run = RunTolvaro(L"/link");
    ExpectSilentFailure(run);
    // The step says what it met: the file in the way (183); nothing is made below it.
    for (const char* call : {"MyVestmoor is a file, not a folder: error 183"})
        EXPECT_NE(run.debugOutput.find(call), std::string::npos) << call << " in:\n" << run.debugOutput;
    EXPECT_TRUE(fs::is_regular_file(fs::path(maker)));
    EXPECT_EQ(ReadText(maker), "a file, not a folder");
    EXPECT_EQ(EntriesOf(programs), before);
}

TEST_F(StartMenuShortcut, ALinkAtItsNameIsReplacedByAShortcutOfItsOwnNeverWrittenThrough) {
    // The link is made before the program first runs, and it needs a folder that exists.
    ASSERT_TRUE(fs::create_directories(fs::path(product)));
    ExpectNoWriteThroughALinkAt(shortcut, L"/link");
}

// A folder of the path that is a link to another folder stops the switch: nothing is written there.
TEST_F(StartMenuShortcut, AFolderOfItsPathThatIsALinkStopsItAndTheOtherFolderStaysAsItWas) {
    struct Case {
        const char* what;
        std::wstring linked;  // the folder made a link
    };
    const Case cases[] = {{"the maker's folder", maker}, {"the product's folder", product}};
    for (const auto& c : cases) {
        std::error_code ignored;
        fs::remove_all(fs::path(maker), ignored);
        // The link's parent must exist: for the maker's folder that is the programs folder, for
        // the product's folder it is the maker's, made anew after the removal above.
        fs::create_directories(fs::path(c.linked).parent_path());
        const std::wstring other = rig::NewFolder(L"other-folder");
        WriteText(other + L"\\other.txt", "other");
        ASSERT_TRUE(rig::MakeUnixLink(other, c.linked)) << c.what;

        const SwitchRun run = RunTolvaro(L"/link");
        ExpectSilentFailure(run);
        EXPECT_NE(run.debugOutput.find("is a link or leads elsewhere, and is not followed"), std::string::npos)
            << c.what << ":\n" << run.debugOutput;
        // A followed link would show here as a Quillmara folder in the first case, or as
        // Tolvaro.lnk in the second.
        EXPECT_EQ(EntriesOf(other), std::set<std::wstring>{L"other.txt"}) << c.what;
        EXPECT_EQ(ReadText(other + L"\\other.txt"), "other") << c.what;
        // Taken away by name before the next remove_all meets it, since Wine's own removal would
        // take the folder it leads to.
        EXPECT_TRUE(rig::RemoveUnixName(c.linked));
    }
}

}  // namespace
}  // namespace tolvaro::shell::testing
