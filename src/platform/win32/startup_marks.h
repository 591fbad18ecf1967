#pragma once
// Timestamps of the start-up, for the start-up bench only: a build made with
// TOLVARO_STARTUP_MARKS keeps each mark's name and performance-counter ticks
// in memory and, when the process ends, writes them to the file that the
// environment's TOLVARO_MARKS names. With TOLVARO_MARKS_AS_ATOMS set, each
// mark is also a look-up of a global atom of its name, which the window
// system's server sees: a trace of the server's requests (Wine's +server)
// then shows where the marks fall among them. Any other build has no trace
// of them.
#ifdef TOLVARO_STARTUP_MARKS
#include <windows.h>

#include <cstdio>

namespace tolvaro::win32 {

// `name` lives as long as the process (a literal or a design's name).
inline void StartupMark(const wchar_t* name) {
    struct Marks {
        const wchar_t* names[256];
        LONGLONG ticks[256];
        int count = 0;
        ~Marks() {
            wchar_t path[MAX_PATH];
            if (!::GetEnvironmentVariableW(L"TOLVARO_MARKS", path, MAX_PATH)) return;
            FILE* file = _wfopen(path, L"w");
            if (!file) return;
            for (int i = 0; i < count; ++i) std::fprintf(file, "%lld %ls\n", ticks[i], names[i]);
            std::fclose(file);
        }
    };
    static Marks marks;
    static const bool asAtoms = ::GetEnvironmentVariableW(L"TOLVARO_MARKS_AS_ATOMS", nullptr, 0) > 0;
    if (asAtoms) ::GlobalFindAtomW(name);
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    if (marks.count == 256) return;
    marks.names[marks.count] = name;
    marks.ticks[marks.count++] = now.QuadPart;
}

}  // namespace tolvaro::win32

#define TOLVARO_MARK(name) ::tolvaro::win32::StartupMark(name)
#else
#define TOLVARO_MARK(name) ((void)0)
#endif
