// Tolvaro's start-up and footprint under Wine:
//  (a) time from starting Tolvaro.exe to its visible main window, and with
//      "/about" and "/matz" to their visible dialogs, each over two yardsticks
//      timed in the same rounds: the plain minimal window program, and the
//      same with Tolvaro's manifest and common controls (targets: main window
//      <= 1.10, each dialog <= 1.20 of the same-manifest one);
//  (b) a self-check: the minimal program timed against itself, which says how
//      far the machine lets the bench be trusted right now, and the machine's
//      load beside it;
//  (c) Tolvaro.exe's size (target <= 1.5 MB);
//  (d) its peak working set after one programme, "Run Reset Command ONLY"
//      over the rig's fake tools, less the minimal program's, which is what
//      Wine itself costs any window program (target <= 12 MB).
// Options: --rounds N (default 80); --no-footprint leaves (c) and (d) out;
// --marks reads the timestamps of a build made with TOLVARO_STARTUP_MARKS
// and prints where the time of each start-up goes.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "rig/driver.h"
#include "rig/rig.h"

namespace {

constexpr int kDefaultRounds = 80;
constexpr double kTrustedSpread = 0.03;  // the self-check's limit
const std::wstring kMinimalExe = TOLVARO_BUILD_DIR L"\\bench\\startup_minimal.exe";
const std::wstring kManifestExe = TOLVARO_BUILD_DIR L"\\bench\\startup_manifest.exe";
constexpr wchar_t kMinimalCaption[] = L"Startup Minimal";

struct Subject {
    const char* name;
    std::wstring exe;
    std::wstring arguments;
    const wchar_t* caption;
};

enum { kMinimal, kMinimalAgain, kManifest, kMain, kAbout, kCredits, kSubjects };

// One start: seconds to the visible window (-1: none), and the program's own marks.
struct Start {
    double seconds = -1;
    std::vector<std::pair<std::wstring, double>> marks;  // name, seconds from the start
};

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

// The marks file a marks build leaves: "ticks name" lines.
std::vector<std::pair<std::wstring, double>> ReadMarks(const std::wstring& path, double start) {
    std::vector<std::pair<std::wstring, double>> marks;
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (!file) return marks;
    long long ticks = 0;
    char name[256];
    while (std::fscanf(file, "%lld %255[^\n]", &ticks, name) == 2)
        marks.emplace_back(std::wstring(name, name + std::strlen(name)),  // the names are ASCII
                           TicksToSeconds(ticks) - start);
    std::fclose(file);
    ::DeleteFileW(path.c_str());
    return marks;
}

// From CreateProcess to a visible top-level window of the process with the caption.
Start TimeToWindow(const Subject& subject, const std::wstring& marksFile) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    std::wstring line = L"\"" + subject.exe + L"\"" + subject.arguments;
    Start result;
    if (!marksFile.empty()) ::SetEnvironmentVariableW(L"TOLVARO_MARKS", marksFile.c_str());
    const double start = Seconds();
    if (!::CreateProcessW(subject.exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &info))
        return result;
    tolvaro::win32::UniqueHandle thread{info.hThread}, process{info.hProcess};
    Search search{info.dwProcessId, subject.caption, nullptr};
    while (Seconds() - start < 30) {
        ::EnumWindows(FindShown, reinterpret_cast<LPARAM>(&search));
        if (search.found) {
            result.seconds = Seconds() - start;
            break;
        }
        if (::WaitForSingleObject(process.get(), 1) == WAIT_OBJECT_0) break;
    }
    // Closed, a Wine process takes about 2 s to end, for the minimal one too;
    // ended, it is gone at once. A marks build closes, to write its marks.
    if (search.found && !marksFile.empty()) ::PostMessageW(search.found, WM_CLOSE, 0, 0);
    else ::TerminateProcess(process.get(), 0);
    if (::WaitForSingleObject(process.get(), 10000) != WAIT_OBJECT_0) ::TerminateProcess(process.get(), 1);
    ::Sleep(20);  // what the ended process leaves behind settles before the next start
    if (!marksFile.empty()) {
        result.marks = ReadMarks(marksFile, start);
        result.marks.emplace_back(L"(the bench sees it visible)", result.seconds);
    }
    return result;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    if (values.empty()) return 0;
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median and the middle half (quartiles) of per-round values.
struct Spread {
    double median, low, high;
};

Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return {Median(values), values[n / 4], values[(3 * n) / 4 == n ? n - 1 : (3 * n) / 4]};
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
    if (!run.Start(kMinimalExe, L"\"" + kMinimalExe + L"\"") || !run.WaitForWindow(kMinimalCaption, 20000)) return 0;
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

// A file of the Linux host through Wine's Z: drive; empty where there is none.
std::string HostFile(const wchar_t* path) {
    tolvaro::win32::UniqueHandle file{::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                    OPEN_EXISTING, 0, nullptr)};
    if (!file || file.get() == INVALID_HANDLE_VALUE) return {};
    std::string text;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read) text.append(buffer, read);
    return text;
}

// The machine's load: its load average, and its processors' busy and total time so far.
struct Load {
    double average1 = -1, average5 = -1;
    double waiting = -1;  // share of the last minute some task waited for a processor, in percent
    unsigned long long busy = 0, total = 0;
    int cores = 0;
};

Load MachineLoad() {
    Load load;
    const std::string averages = HostFile(L"Z:\\proc\\loadavg");
    if (!averages.empty()) std::sscanf(averages.c_str(), "%lf %lf", &load.average1, &load.average5);
    const std::string pressure = HostFile(L"Z:\\proc\\pressure\\cpu");
    if (!pressure.empty()) std::sscanf(pressure.c_str(), "some avg10=%*f avg60=%lf", &load.waiting);
    const std::string stat = HostFile(L"Z:\\proc\\stat");
    unsigned long long v[8] = {};
    if (std::sscanf(stat.c_str(), "cpu %llu %llu %llu %llu %llu %llu %llu %llu", &v[0], &v[1], &v[2], &v[3], &v[4],
                    &v[5], &v[6], &v[7]) == 8) {
        for (unsigned long long x : v) load.total += x;
        load.busy = load.total - v[3] - v[4];  // less idle and waiting for the disk
    }
    for (std::size_t at = stat.find("\ncpu"); at != std::string::npos; at = stat.find("\ncpu", at + 1)) ++load.cores;
    return load;
}

void PrintLoad(const Load& before, const Load& after) {
    if (before.average1 < 0) {
        std::printf("machine's load: unknown (no /proc through Wine's Z: drive)\n");
        return;
    }
    std::printf("machine's load: %d cores; load average (1 min) %.2f at the start, %.2f at the end (5 min: %.2f)",
                after.cores, before.average1, after.average1, after.average5);
    if (after.total > before.total)
        std::printf("; %.1f of %d cores busy during the run, the bench's own included",
                    after.cores * static_cast<double>(after.busy - before.busy) / (after.total - before.total),
                    after.cores);
    if (after.waiting >= 0) std::printf("; tasks waited for a processor %.1f%% of the last minute", after.waiting);
    std::printf("\n");
}

int RoundsOption(int argc, wchar_t** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::wcscmp(argv[i], L"--rounds") == 0) return std::max(1, _wtoi(argv[i + 1]));
    return kDefaultRounds;
}

bool HasOption(int argc, wchar_t** argv, const wchar_t* option) {
    for (int i = 1; i < argc; ++i)
        if (std::wcscmp(argv[i], option) == 0) return true;
    return false;
}

// Each mark's median time from the process's start, and from the mark before
// it, in the order of the first start; a mark met twice counts as two.
void PrintMarks(const Subject& subject, const std::vector<Start>& starts) {
    std::vector<std::wstring> order;
    std::map<std::wstring, std::vector<double>> at, step;
    for (const Start& start : starts) {
        std::map<std::wstring, int> seen;
        double previous = 0;
        for (const auto& [name, seconds] : start.marks) {
            const int n = seen[name]++;
            const std::wstring key = n ? name + L" (" + std::to_wstring(n + 1) + L")" : name;
            if (!at.count(key)) order.push_back(key);
            at[key].push_back(seconds * 1000);
            step[key].push_back((seconds - previous) * 1000);
            previous = seconds;
        }
    }
    std::printf("  %s: median ms from the start, and since the mark before\n", subject.name);
    for (const std::wstring& key : order)
        std::printf("    %8.1f %+7.1f  %ls\n", Median(at[key]), Median(step[key]), key.c_str());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int rounds = RoundsOption(argc, argv);
    const bool marks = HasOption(argc, argv, L"--marks");
    const bool footprint = !marks && !HasOption(argc, argv, L"--no-footprint");
    // A copy of its own, so that the programme's settings file lands beside it.
    const std::wstring folder = rig::NewFolder(L"startup-bench");
    const std::wstring exe = folder + L"\\Tolvaro.exe";
    if (!rig::CopyInto(TOLVARO_EXE_PATH, exe)) {
        std::printf("cannot copy Tolvaro.exe\n");
        return 1;
    }
    rig::ScopedEnv log{L"TOLVARO_RIG_LOG", rig::NewLogPath(L"startup-bench")};
    ::SetCursorPos(0, 0);  // no help text on opening

    const Subject subjects[kSubjects] = {
        {"minimal window", kMinimalExe, L"", kMinimalCaption},
        {"minimal window again", kMinimalExe, L"", kMinimalCaption},
        {"same-manifest minimal window", kManifestExe, L"", kMinimalCaption},
        {"main window", exe, L"", pinned::kMainCaption},
        {"\"/about\"", exe, L" /about", pinned::kAboutCaption},
        {"\"/matz\"", exe, L" /matz", pinned::kCreditsCaption},
    };
    const std::wstring marksFile = marks ? folder + L"\\marks.txt" : std::wstring();

    // Each once to warm up; then every round starts all of them one after
    // another, each round beginning one further along, so that none always
    // meets the machine as the same other one left it.
    for (const Subject& subject : subjects) TimeToWindow(subject, marksFile);
    const Load before = MachineLoad();
    std::vector<Start> starts[kSubjects];
    for (int round = 0; round < rounds; ++round)
        for (int k = 0; k < kSubjects; ++k) {
            const int s = (round + k) % kSubjects;
            starts[s].push_back(TimeToWindow(subjects[s], marksFile));
            if (starts[s].back().seconds < 0) {
                std::printf("a window did not appear: %s\n", subjects[s].name);
                return 1;
            }
        }
    const Load after = MachineLoad();

    std::vector<double> seconds[kSubjects];
    for (int s = 0; s < kSubjects; ++s)
        for (const Start& start : starts[s]) seconds[s].push_back(start.seconds);
    std::printf("start-up to the visible window, medians of %d rounds:", rounds);
    for (int s : {kMinimal, kManifest, kMain, kAbout, kCredits})
        std::printf("%s %s %.1f ms", s == kMinimal ? "" : ",", subjects[s].name, Median(seconds[s]) * 1000);
    std::printf("\n");
    PrintLoad(before, after);

    // Ratios of the starts of each round: the machine's drift over the run
    // falls out; the middle half shows how far single rounds spread.
    const auto perRound = [&](int of, int over) {
        std::vector<double> ratios;
        for (int round = 0; round < rounds; ++round) ratios.push_back(seconds[of][round] / seconds[over][round]);
        return SpreadOf(ratios);
    };
    const auto printRatio = [&](int of, int over, const char* target) {
        const Spread spread = perRound(of, over);
        std::printf("  %-52s %.3f (middle half %.3f-%.3f)%s\n",
                    (std::string(subjects[of].name) + " / " + subjects[over].name).c_str(), spread.median, spread.low,
                    spread.high, target);
    };
    std::printf("per-round ratios, median of %d rounds:\n", rounds);
    const Spread self = perRound(kMinimalAgain, kMinimal);
    printRatio(kMinimalAgain, kMinimal, "  self-check");
    printRatio(kManifest, kMinimal, "");
    printRatio(kMain, kManifest, " (target <= 1.10)");
    printRatio(kAbout, kManifest, " (target <= 1.20)");
    printRatio(kCredits, kManifest, " (target <= 1.20)");
    printRatio(kMain, kMinimal, "");
    printRatio(kAbout, kMinimal, "");
    printRatio(kCredits, kMinimal, "");
    if (std::fabs(self.median - 1) > kTrustedSpread)
        std::printf("TOO NOISY: the minimal window against itself is %.3f, more than %.2f off 1.00; "
                    "the ratios above cannot be trusted (a calmer machine, or more rounds)\n",
                    self.median, kTrustedSpread);
    else
        std::printf("self-check: the minimal window against itself is %.3f, within %.2f of 1.00\n", self.median,
                    kTrustedSpread);

    if (marks) {
        std::printf("where the time goes (marks of the bench-only build):\n");
        for (int s : {kMinimal, kManifest, kMain, kAbout, kCredits}) PrintMarks(subjects[s], starts[s]);
    }
    if (!footprint) return 0;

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
