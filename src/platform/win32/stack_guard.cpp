// The stack protector's canary and its failure, in place of MinGW's libssp.
// libssp takes its canary from a crypto provider (CryptAcquireContext), which
// loads the provider's DLL and its registry before the first line runs: under
// Wine that is more than the rest of the start-up. RtlGenRandom, in advapi32
// that the program imports anyway, gives the same randomness at a fraction of
// the cost. A check that fails ends the process at once, as Windows' own /GS
// does: no handler of the damaged process runs.
#include <windows.h>
#include <ntsecapi.h>

#include <cstdint>

extern "C" {

// The compiler's checks read this word; it changes once, before any protected
// function that could return across the change has begun.
void* __stack_chk_guard = reinterpret_cast<void*>(static_cast<std::uintptr_t>(0xBB40E64Eu));

[[noreturn]] static void FailFast(unsigned code) {
    // __fastfail: the system ends the process without unwinding or handlers.
    __asm__ volatile("int $0x29" : : "c"(code) : "memory");
    ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(STATUS_STACK_BUFFER_OVERRUN));
    __builtin_unreachable();
}

[[noreturn]] void __stack_chk_fail() { FailFast(2); }  // FAST_FAIL_STACK_COOKIE_CHECK_FAILURE
// A fortified string or memory call that would have written past its buffer.
[[noreturn]] void __chk_fail() { FailFast(8); }  // FAST_FAIL_RANGE_CHECK_FAILURE

}  // extern "C"

namespace {

// After the DLL search is narrowed (101): RtlGenRandom may load cryptbase.dll.
// Not protected itself, since the canary it checks on return would be the new one.
__attribute__((constructor(102), no_stack_protector)) void SetUpStackGuard() {
    std::uintptr_t value = 0;
    if (!::RtlGenRandom(&value, sizeof value) || value == 0) {
        // As /GS does without a random source: what differs between processes and runs.
        LARGE_INTEGER counter{};
        ::QueryPerformanceCounter(&counter);
        FILETIME now{};
        ::GetSystemTimeAsFileTime(&now);
        value = static_cast<std::uintptr_t>(counter.QuadPart) ^ static_cast<std::uintptr_t>(counter.QuadPart >> 32) ^
                now.dwLowDateTime ^ now.dwHighDateTime ^ ::GetCurrentProcessId() ^ (::GetCurrentThreadId() << 16) ^
                reinterpret_cast<std::uintptr_t>(&value);
    }
    __stack_chk_guard = reinterpret_cast<void*>(value);
}

}  // namespace
