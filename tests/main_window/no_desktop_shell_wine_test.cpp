// Run where the desktop's shell cannot be reached (see CMakeLists.txt), as
// when the user's Explorer has ended: the elevated program starts no editor.
#include <gtest/gtest.h>

#include "tolvaro_fixture.h"

namespace tolvaro::main_window {
namespace {

// Where the desktop's shell cannot be reached, the elevated program opens no
// editor of its own: the result says where the saved settings are.
TEST_F(TolvaroTest, WithoutTheDesktopsShellTheSnapshotIsNotOpenedElevatedAndTheResultSaysWhereItIs) {
    ASSERT_TRUE(StartWithMainWindow());
    const auto result = RunAndReadResult(pinned::kResetCommands);
    ASSERT_TRUE(result);
    const std::wstring snapshot = folder + L"\\GlobalSettings.txt";
    EXPECT_EQ(result->text, L"Windows Network Reset Tools done" + kRestartCompletes +
                                L"\n\nThe saved settings could not be opened in Notepad: they are in " + snapshot +
                                L".")
        << Describe(*result);
    ASSERT_TRUE(run.Answer(*result, IDOK));
    EXPECT_TRUE(rig::FileHasSnapshot(snapshot));
    EXPECT_TRUE(rig::RecordsOf(log, L"opened").empty());
    for (const auto& start : Starts()) EXPECT_NE(start[1], L"notepad");
}

}  // namespace
}  // namespace tolvaro::main_window
