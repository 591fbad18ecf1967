#pragma once
#include <windows.h>

// Performance-counter ticks as seconds (the counter is the system's: a
// tick another process read means the same).
inline double TicksToSeconds(LONGLONG ticks) {
    static const double frequency = [] {
        LARGE_INTEGER f;
        ::QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    return static_cast<double>(ticks) / frequency;
}

// Wall-clock seconds from the performance counter.
inline double Seconds() {
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return TicksToSeconds(now.QuadPart);
}
