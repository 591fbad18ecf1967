// The Windows tests' main: GoogleTest's, and a program that passed fails when
// a thread it started itself still runs as it ends. Wine 8 kills such a
// thread on the way out and now and then the whole process dies of SIGSEGV
// in doing so, after gtest said PASSED. GoogleTest starts one itself to watch
// each thread that touches its per-thread state: SCOPED_TRACE does (and a
// failure, but then the test has failed anyway).
#include <windows.h>
#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <cstdio>

#include "platform/win32/unique_handle.h"

namespace {

using tolvaro::win32::UniqueHandle;

// The other threads of this process that start in the program's own image.
int OwnThreadsStillRunning() {
    using QueryThread = LONG(WINAPI*)(HANDLE, ULONG, void*, ULONG, ULONG*);
    const auto query = reinterpret_cast<QueryThread>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationThread")));
    const auto* base = reinterpret_cast<const BYTE*>(::GetModuleHandleW(nullptr));
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const BYTE* end = base + headers->OptionalHeader.SizeOfImage;
    const UniqueHandle snapshot{::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0)};
    if (!snapshot || !query) return 0;
    int running = 0;
    THREADENTRY32 entry{sizeof entry};
    for (BOOL more = ::Thread32First(snapshot.get(), &entry); more; more = ::Thread32Next(snapshot.get(), &entry)) {
        if (entry.th32OwnerProcessID != ::GetCurrentProcessId() || entry.th32ThreadID == ::GetCurrentThreadId())
            continue;
        const UniqueHandle thread{::OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID)};
        const BYTE* start = nullptr;
        constexpr ULONG kStartAddress = 9;  // ThreadQuerySetWin32StartAddress
        if (thread && query(thread.get(), kStartAddress, &start, sizeof start, nullptr) == 0 && start >= base &&
            start < end)
            ++running;
    }
    return running;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (const int failed = RUN_ALL_TESTS()) return failed;
    if (const int left = OwnThreadsStillRunning()) {
        std::printf("[  FAILED  ] %d thread(s) of this program's own still running at its end (SCOPED_TRACE starts "
                    "one of GoogleTest's)\n",
                    left);
        return 1;
    }
    return 0;
}
