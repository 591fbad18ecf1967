// Tolvaro's start-up and footprint under Wine:
//  (a) time from starting Tolvaro.exe to its main window being visible, over
//      the same for startup_minimal.exe (target <= 1.3);
//  (b) Tolvaro.exe's size (target <= 1.5 MB);
//  (c) its peak working set after one programme, "Run Reset Command ONLY"
//      over the rig's fake tools, less the minimal program's, which is what
//      Wine itself costs any window program (target <= 12 MB).
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "rig/driver.h"
#include "rig/rig.h"

namespace {

constexpr int kRounds = 25;
const std::wstring kMinimalExe = TOLVARO_BUILD_DIR L"\\bench\\startup_minimal.exe";

struct Search {
    DWORD pid;
    const wchar_t* caption;
    HWND found;
};

BOOL CALLBACK FindShown(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hwnd, &pid);
    if (pid != search->pid || !::IsWindowVisible(hwnd)) return TRUE;
    wchar_t text[64] = L"";
    ::GetWindowTextW(hwnd, text, 64);
    if (std::wstring(text) != search->caption) return TRUE;
    search->found = hwnd;
    return FALSE;
}

// Seconds from CreateProcess to a visible top-level window with the caption; -1 on failure.
double TimeToWindow(const std::wstring& exe, const wchar_t* caption) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    std::wstring line = L"\"" + exe + L"\"";
    const double start = Seconds();
    if (!::CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return -1;
    tolvaro::win32::UniqueHandle thread{info.hThread}, process{info.hProcess};
    Search search{info.dwProcessId, caption, nullptr};
    double shown = -1;
    while (Seconds() - start < 30) {
        ::EnumWindows(FindShown, reinterpret_cast<LPARAM>(&search));
        if (search.found) {
            shown = Seconds() - start;
            break;
        }
        if (::WaitForSingleObject(process.get(), 1) == WAIT_OBJECT_0) break;
    }
    if (search.found) ::PostMessageW(search.found, WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(process.get(), 10000) != WAIT_OBJECT_0) ::TerminateProcess(process.get(), 1);
    return shown;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double MiB(SIZE_T bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

SIZE_T PeakWorkingSet(HANDLE process) {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    return ::GetProcessMemoryInfo(process, &counters, sizeof counters) ? counters.PeakWorkingSetSize : 0;
}

// The minimal program's peak once its window is up: Wine's own share.
SIZE_T MinimalPeakWorkingSet() {
    rig::TolvaroRun run;
    if (!run.Start(kMinimalExe, L"\"" + kMinimalExe + L"\"") || !run.WaitForWindow(L"Startup Minimal", 20000))
        return 0;
    return PeakWorkingSet(run.Process());
}

// Tolvaro's peak after "Run Reset Command ONLY", answered Yes, has reported.
SIZE_T PeakAfterOneProgramme(const std::wstring& exe) {
    rig::TolvaroRun run;
    if (!run.Start(exe, L"\"" + exe + L"\"") || !run.WaitForMainWindow()) return 0;
    HWND button = run.Button(L"Run Reset Command ONLY");
    if (!button) return 0;
    run.Click(button);
    const auto question = run.WaitForMessageBox(20000);
    if (!question || !run.Answer(*question, IDYES)) return 0;
    const auto result = run.WaitForMessageBox(150000);
    if (!result) return 0;
    const SIZE_T peak = PeakWorkingSet(run.Process());
    run.Answer(*result, IDOK);
    return peak;
}

}  // namespace

int wmain() {
    // A copy of its own, so that the programme's settings file lands beside it.
    const std::wstring exe = rig::NewFolder(L"startup-bench") + L"\\Tolvaro.exe";
    if (!rig::CopyInto(TOLVARO_EXE_PATH, exe)) {
        std::printf("cannot copy Tolvaro.exe\n");
        return 1;
    }
    rig::ScopedEnv log{L"TOLVARO_RIG_LOG", rig::NewLogPath(L"startup-bench")};
    ::SetCursorPos(0, 0);  // no help text on opening

    // Warm both once; then each round starts both, taking turns at going
    // first, so that neither always meets the machine as the other left it.
    const auto timeTolvaro = [&] { return TimeToWindow(exe, pinned::kMainCaption); };
    const auto timeMinimal = [] { return TimeToWindow(kMinimalExe, L"Startup Minimal"); };
    timeTolvaro();
    timeMinimal();
    std::vector<double> tolvaro, minimal;
    for (int round = 0; round < kRounds; ++round) {
        if (round % 2) minimal.push_back(timeMinimal());
        tolvaro.push_back(timeTolvaro());
        if (round % 2 == 0) minimal.push_back(timeMinimal());
    }
    if (std::count(tolvaro.begin(), tolvaro.end(), -1.0) || std::count(minimal.begin(), minimal.end(), -1.0)) {
        std::printf("a window did not appear\n");
        return 1;
    }
    const double t = Median(tolvaro), m = Median(minimal);
    std::printf("start-up to visible main window, median of %d: Tolvaro %.1f ms, minimal window %.1f ms\n", kRounds,
                t * 1000, m * 1000);
    std::printf("  ratio Tolvaro / minimal: %.3f (target <= 1.3)\n", t / m);
    // The same from the two starts of each round: the machine's drift over the
    // run falls out, and the middle half shows how far single rounds spread.
    std::vector<double> paired;
    for (std::size_t i = 0; i < tolvaro.size(); ++i) paired.push_back(tolvaro[i] / minimal[i]);
    std::sort(paired.begin(), paired.end());
    std::printf("  per round: median %.3f, middle half %.3f-%.3f\n", Median(paired), paired[paired.size() / 4],
                paired[paired.size() * 3 / 4]);

    WIN32_FILE_ATTRIBUTE_DATA file{};
    ::GetFileAttributesExW(TOLVARO_EXE_PATH, GetFileExInfoStandard, &file);
    std::printf("Tolvaro.exe size: %lu bytes = %.2f MB (target <= 1.5 MB)\n", file.nFileSizeLow,
                MiB(file.nFileSizeLow));

    const SIZE_T peak = PeakAfterOneProgramme(exe), baseline = MinimalPeakWorkingSet();
    if (!peak) {
        std::printf("the programme did not run to its message\n");
        return 1;
    }
    // Under Wine every window program carries Wine's own libraries in its
    // working set; what Tolvaro itself costs is what it has above the minimal one.
    std::printf("peak working set after \"Run Reset Command ONLY\": %.1f MB under Wine\n", MiB(peak));
    std::printf("  the minimal window's (Wine's own share): %.1f MB\n", MiB(baseline));
    std::printf("  Tolvaro's own share: %.1f MB (target <= 12 MB)\n", MiB(peak) - MiB(baseline));
    return 0;
}
