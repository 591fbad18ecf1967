// On 64-bit Windows: "Run Reset Command ONLY" from the 32-bit program takes
// every tool from the native system folder (some tools have no 32-bit copy).
// Runs only in the 64-bit prefix, whose system32 (the native folder, which a
// 32-bit program reaches as Sysnative) and syswow64 (where system32 leads a
// 32-bit program) both hold the fakes, each recording the folder it was put in.
#include <gtest/gtest.h>

#include "engine/lists.h"
#include "tolvaro_fixture.h"

namespace tolvaro::main_window {
namespace {

using On64BitWindows = TolvaroTest;

TEST_F(On64BitWindows, TheResetCommandsRunTheToolsOfTheNativeSystemFolder) {
    BOOL wow64 = FALSE;
    ASSERT_TRUE(::IsWow64Process(::GetCurrentProcess(), &wow64) && wow64) << "meant for the 64-bit prefix";
    ASSERT_TRUE(StartWithMainWindow());
    const auto result = RunAndReadResult(pinned::kResetCommands);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, L"Windows Network Reset Tools done" + kRestartCompletes) << Describe(*result);

    std::vector<std::wstring> expected, ran;
    for (const auto& entry : engine::BuildResetCommandList(folder))
        if (entry != L"proxycfg -d") expected.push_back(entry);  // not on this Windows
    for (const auto& start : Starts()) {
        if (start[1] == L"notepad" || start[4].find(L"/all") != std::wstring::npos) continue;
        ran.push_back(start[4]);
        EXPECT_EQ(start[6], L"system32") << rig::ToUtf8(start[4]);
    }
    EXPECT_EQ(ran, expected);
}

}  // namespace
}  // namespace tolvaro::main_window
