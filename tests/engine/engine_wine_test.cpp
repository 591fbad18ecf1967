// The engine against the real Win32 calls, with the rig's fake tools and test service.
#include <algorithm>

#include "engine/lists.h"
#include "engine_fixture.h"
#include "platform/win32/unique_handle.h"

namespace tolvaro::engine {
namespace {

TEST_F(EngineOnWine, RunsTheToolHiddenWaitsForItAndReportsItsExitCode) {
    rig::ScopedEnv sleep{L"TOLVARO_FAKE_SLEEP_MS", L"200"};
    rig::ScopedEnv fail{L"TOLVARO_FAKE_FAIL", L"winsock"};
    auto ctx = Context();
    const auto ok = RunAndWait(ctx, L"netsh winhttp reset");
    const auto failed = RunAndWait(ctx, L"netsh winsock reset");
    EXPECT_EQ(ok.result, StepResult::Done);
    EXPECT_EQ(failed.result, StepResult::ExitCode);
    EXPECT_EQ(failed.code, 7u);

    const auto starts = Starts();
    const auto ends = rig::RecordsOf(log, L"end");
    ASSERT_EQ(starts.size(), 2u);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(starts[0][1], L"netsh");
    EXPECT_EQ(starts[0][2], L"hidden");
    EXPECT_EQ(starts[0][4], L"netsh winhttp reset");
    // Waited: the second started only after the first had ended.
    EXPECT_GE(starts[1].time, ends[0].time);
}

TEST_F(EngineOnWine, AnAbsentToolIsReportedAsMissingAndTheNextOneRunsAtOnce) {
    auto ctx = Context();
    const auto missing = RunAndWait(ctx, L"proxycfg -d");
    EXPECT_EQ(missing.result, StepResult::ToolMissing);
    EXPECT_FALSE(IsFailure(missing.result));
    EXPECT_EQ(RunAndWait(ctx, L"netsh rpc reset").result, StepResult::Done);
    EXPECT_EQ(Starts().size(), 1u);
}

TEST_F(EngineOnWine, AToolPlantedInTheCurrentFolderOrBesideTheProgramIsNotRun) {
    // netsh.exe beside this test program and in the current folder; the
    // system's own copy must run all the same.
    wchar_t self[MAX_PATH];
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring besideExe = self;
    besideExe = besideExe.substr(0, besideExe.find_last_of(L'\\')) + L"\\netsh.exe";
    const std::wstring planted = folder + L"\\netsh.exe";
    ASSERT_TRUE(rig::CopyInto(rig::RigDir() + L"\\fake_tool.exe", planted));
    ASSERT_TRUE(rig::CopyInto(rig::RigDir() + L"\\fake_tool.exe", besideExe));
    wchar_t previous[MAX_PATH];
    ::GetCurrentDirectoryW(MAX_PATH, previous);
    ::SetCurrentDirectoryW(folder.c_str());

    auto ctx = Context();
    EXPECT_EQ(RunAndWait(ctx, L"netsh winsock reset").result, StepResult::Done);

    ::SetCurrentDirectoryW(previous);
    ::DeleteFileW(besideExe.c_str());
    const auto starts = Starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0][5], win32::SystemFolder() + L"\\netsh.exe");
}

TEST_F(EngineOnWine, AToolInheritsNoHandleOfTolvaros) {
    win32::UniqueHandle file;
    rig::ScopedEnv inherit{L"TOLVARO_FAKE_INHERIT", OpenInheritable(file)};
    ASSERT_TRUE(file);
    auto ctx = Context();
    EXPECT_EQ(RunAndWait(ctx, L"netsh winsock reset").result, StepResult::Done);
    // The same tool started with inheritance on does get it: the check is no empty one.
    ASSERT_TRUE(rig::RunProcess(win32::SystemFolder() + L"\\netsh.exe", L"netsh inheriting", 20000, L"", true).finished);

    const auto handles = rig::RecordsOf(log, L"handle");
    ASSERT_EQ(handles.size(), 2u);
    EXPECT_EQ(handles[0][2], L"not inherited");
    EXPECT_EQ(handles[1][2], L"inherited");
}

// A quit met during a pause is left for the message loop, which ends the
// program after the run; the pause still lasts its time.
TEST(PauseHostOnWine, AQuitMetDuringAPauseIsKeptForTheMessageLoopAndThePauseLastsItsTime) {
    ::PostQuitMessage(3);
    const DWORD start = ::GetTickCount();
    {
        win32::PauseHost pause;
        PauseWithEvents(pause, 300);
        EXPECT_GE(::GetTickCount() - start, 300u);
        MSG msg;
        EXPECT_FALSE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));  // taken by the pause
    }
    MSG msg;
    ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(EngineOnWine, SnapshotIsCompleteBeforeTheEditorAndTheFirstResetInAFolderWithBlanks) {
    auto ctx = Context();
    RecordingConsent consent;
    const auto report = RunResetCommands(ctx, consent);
    ASSERT_EQ(report.steps.size(), 32u);
    EXPECT_EQ(report.steps[0].result, StepResult::Done) << DescribeResult(report.steps[0]);
    EXPECT_TRUE(consent.asked.empty());

    const std::wstring snapshot = folder + L"\\GlobalSettings.txt";
    EXPECT_TRUE(rig::FileHasSnapshot(snapshot));

    const auto records = rig::ReadRecords(log);
    auto find = [&](const std::wstring& kind, const std::wstring& needle) {
        return std::find_if(records.begin(), records.end(), [&](const rig::Record& r) {
            return r[0] == kind && r[4].find(needle) != std::wstring::npos;
        });
    };
    const auto dumped = find(L"end", L"ipconfig /all");
    const auto firstReset = find(L"start", L"netsh rpc reset");
    ASSERT_NE(dumped, records.end());
    ASSERT_NE(firstReset, records.end());
    EXPECT_LT(dumped->time, firstReset->time);

    const auto opened = rig::RecordsOf(log, L"opened");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0][2], snapshot);
    EXPECT_EQ(opened[0][3], L"complete");

    // The composed entry reaches netsh with its folder in one piece.
    const auto composed = find(L"start", L"netsh interface ip reset");
    ASSERT_NE(composed, records.end());
    EXPECT_EQ((*composed)[4], L"netsh interface ip reset \"" + folder + L"\\RESETIP.LOG\"");

    // Every tool, the editor too, runs in the system folder, never in the program's.
    for (const auto& start : Starts()) EXPECT_EQ(start[3], win32::SystemFolder()) << rig::ToUtf8(start[4]);

    ASSERT_EQ(status.texts.size(), 31u);
    EXPECT_EQ(status.texts.back(), L"Executed : ipconfig /registerdns");
    EXPECT_EQ(report.steps[1].result, StepResult::ToolMissing);  // proxycfg
    EXPECT_EQ(report.FailedCount(), 0u);
}

// Closes any window of this process that comes up while it watches, and counts them.
struct WindowWatch {
    volatile LONG done = 0;
    volatile LONG windows = 0;
};

BOOL CALLBACK CloseOwnWindow(HWND window, LPARAM context) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process == ::GetCurrentProcessId() && ::IsWindowVisible(window)) {
        ::InterlockedIncrement(&reinterpret_cast<WindowWatch*>(context)->windows);
        ::PostMessageW(window, WM_CLOSE, 0, 0);
    }
    return TRUE;
}

DWORD WINAPI WatchWindows(void* context) {
    auto* watch = static_cast<WindowWatch*>(context);
    while (!watch->done) {
        ::EnumWindows(CloseOwnWindow, reinterpret_cast<LPARAM>(watch));
        ::Sleep(50);
    }
    return 0;
}

// A launch that fails comes back with its error: no error box of the shell's
// stops the programme until someone answers it.
TEST(ShellLauncherOnWine, AFailedLaunchShowsNoErrorBoxOfTheShells) {
    WindowWatch watch;
    win32::UniqueHandle watcher{::CreateThread(nullptr, 0, WatchWindows, &watch, 0, nullptr)};
    ASSERT_TRUE(watcher);
    win32::ShellLauncher shell{nullptr};
    const ProcessResult result = shell.Launch({L"C:\\nowhere\\missing.exe", L"", L"", true});
    ::InterlockedExchange(&watch.done, 1);
    ::WaitForSingleObject(watcher.get(), INFINITE);
    EXPECT_FALSE(result.started);
    EXPECT_NE(result.error, 0u);
    EXPECT_EQ(watch.windows, 0);
}

// A window of this thread, probed from another process while the engine waits.
class ProbedWindow {
public:
    ProbedWindow() {
        hwnd_ = ::CreateWindowExW(0, L"STATIC", L"probed", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr, nullptr,
                                  nullptr);
    }
    ~ProbedWindow() { ::DestroyWindow(hwnd_); }
    std::wstring HandleText() const { return std::to_wstring(reinterpret_cast<UINT_PTR>(hwnd_)); }

private:
    HWND hwnd_;
};

std::pair<int, int> ProbeAnswers(const std::wstring& log) {
    const auto probes = rig::RecordsOf(log, L"probe");
    if (probes.size() != 1) return {0, 0};
    return {std::stoi(probes[0][2]), std::stoi(probes[0][3])};
}

TEST_F(EngineOnWine, WindowsKeepAnsweringTheHungWindowProbeWhileAToolRuns) {
    ProbedWindow window;
    rig::ScopedEnv probe{L"TOLVARO_FAKE_PROBE_HWND", window.HandleText()};
    rig::ScopedEnv sleep{L"TOLVARO_FAKE_SLEEP_MS", L"3000"};
    auto ctx = Context();
    EXPECT_EQ(RunAndWait(ctx, L"ipconfig /renew").result, StepResult::Done);
    const auto [answered, asked] = ProbeAnswers(log);
    ASSERT_GT(asked, 10);
    EXPECT_GE(answered, asked * 9 / 10) << answered << " of " << asked;
}

TEST_F(EngineOnWine, TheProbeFailsWhileAPlainInfiniteWaitBlocks) {
    ProbedWindow window;
    rig::ScopedEnv probe{L"TOLVARO_FAKE_PROBE_HWND", window.HandleText()};
    rig::ScopedEnv sleep{L"TOLVARO_FAKE_SLEEP_MS", L"3000"};
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION info{};
    std::wstring line = L"ipconfig /renew";
    const std::wstring app = win32::SystemFolder() + L"\\ipconfig.exe";
    ASSERT_TRUE(::CreateProcessW(app.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
    win32::UniqueHandle thread{info.hThread}, process{info.hProcess};
    ::WaitForSingleObject(process.get(), INFINITE);
    const auto [answered, asked] = ProbeAnswers(log);
    ASSERT_GT(asked, 10);
    EXPECT_LE(answered, asked / 10) << answered << " of " << asked;
}

}  // namespace
}  // namespace tolvaro::engine
