// A program with Tolvaro's stack guard. "guard" ends with the canary's value
// as its exit code; "smash" writes past a buffer on its stack, which the
// guard must catch before the function returns.
#include <windows.h>

#include <cstdint>
#include <cwchar>

extern "C" void* __stack_chk_guard;

namespace {

__attribute__((noinline)) int Overrun(std::size_t length) {
    char buffer[16];
    volatile char* p = buffer;
    for (std::size_t i = 0; i < length; ++i) p[i] = 'x';
    return p[0];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc > 1 && std::wcscmp(argv[1], L"guard") == 0)
        return static_cast<int>(reinterpret_cast<std::uintptr_t>(__stack_chk_guard));
    if (argc > 1 && std::wcscmp(argv[1], L"smash") == 0) Overrun(static_cast<std::size_t>(argc) * 32);
    return 0;
}
