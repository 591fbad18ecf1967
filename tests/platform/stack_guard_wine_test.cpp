// The program's own stack guard: a random canary in each process, and a
// smashed stack ends the process at once with the system's code for it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "platform/win32/unique_handle.h"
#include "rig/rig_paths.h"

namespace {

constexpr wchar_t kSmash[] = TOLVARO_BUILD_DIR L"\\tests\\platform\\stack_smash.exe";
constexpr DWORD kStackBufferOverrun = 0xC0000409;
constexpr DWORD kStillRunning = 0xFFFFFFFF;

DWORD ExitCodeOf(const std::wstring& argument) {
    std::wstring line = std::wstring(L"\"") + kSmash + L"\" " + argument;
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION info{};
    if (!::CreateProcessW(kSmash, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return kStillRunning;
    tolvaro::win32::UniqueHandle process{info.hProcess};
    tolvaro::win32::UniqueHandle thread{info.hThread};
    DWORD code = kStillRunning;
    if (::WaitForSingleObject(process.get(), 30000) == WAIT_OBJECT_0) ::GetExitCodeProcess(process.get(), &code);
    return code;
}

TEST(StackGuard, EachProcessHasACanaryOfItsOwnAndNotTheBuiltInOne) {
    const DWORD first = ExitCodeOf(L"guard");
    const DWORD second = ExitCodeOf(L"guard");
    EXPECT_NE(first, kStillRunning);
    EXPECT_NE(first, 0xBB40E64Eu);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
}

TEST(StackGuard, ASmashedStackEndsTheProcessWithTheOverrunCode) {
    EXPECT_EQ(ExitCodeOf(L"run"), 0u);
    EXPECT_EQ(ExitCodeOf(L"smash"), kStackBufferOverrun);
}

}  // namespace
