// The program's own stack guard: a random canary in each process, and a
// smashed stack ends the process at once with the system's code for it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "rig/rig.h"
#include "rig/rig_paths.h"

namespace {

constexpr wchar_t kSmash[] = TOLVARO_BUILD_DIR L"\\tests\\platform\\stack_smash.exe";
constexpr DWORD kStackBufferOverrun = 0xC0000409;

rig::ProcessOutcome RunSmash(const std::wstring& argument) {
    return rig::RunProcess(kSmash, std::wstring(L"\"") + kSmash + L"\" " + argument, 30000);
}

TEST(StackGuard, EachProcessHasACanaryOfItsOwnAndNotTheBuiltInOne) {
    const rig::ProcessOutcome first = RunSmash(L"guard");
    const rig::ProcessOutcome second = RunSmash(L"guard");
    ASSERT_TRUE(first.finished);
    ASSERT_TRUE(second.finished);
    EXPECT_NE(first.exitCode, 0xBB40E64Eu);
    EXPECT_NE(first.exitCode, 0u);
    EXPECT_NE(first.exitCode, second.exitCode);
}

TEST(StackGuard, ASmashedStackEndsTheProcessWithTheOverrunCode) {
    const rig::ProcessOutcome run = RunSmash(L"run");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0u);
    const rig::ProcessOutcome smash = RunSmash(L"smash");
    ASSERT_TRUE(smash.finished);
    EXPECT_EQ(smash.exitCode, kStackBufferOverrun);
}

}  // namespace
