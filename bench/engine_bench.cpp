// Engine costs under Wine, printed as ratios:
//  (a) the reset programme over a bare loop that starts and waits for the same
//      fakes with plain CreateProcessW/WaitForSingleObject (each fake sleeps 100 ms),
//      the snapshot's ipconfig with its output into a file as well;
//  (b) PauseWithEvents(500): wall time over 500 ms, and CPU time over wall time;
//  (c) the services programme over the rig's test services: wall time over its
//      forty half-second pauses, so each request and its pause together.
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_clock.h"
#include "engine/lists.h"
#include "engine/programmes.h"
#include "platform/text.h"
#include "platform/win32/system_win32.h"
#include "platform/win32/unique_handle.h"

using namespace tolvaro;

namespace {

double CpuSeconds() {
    FILETIME created, exited, kernel, user;
    ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto value = [](const FILETIME& t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
    };
    return value(kernel) + value(user);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

class NullStatus final : public engine::IStatusLine {
public:
    void SetSubCaption(std::wstring_view) override {}
};

// The editor, as the programme opens it: not waited for.
void ShellRun(const std::wstring& file, const std::wstring& parameters, const std::wstring& directory) {
    SHELLEXECUTEINFOW info{sizeof info};
    info.fMask = SEE_MASK_NOASYNC;
    info.lpVerb = L"open";
    info.lpFile = file.c_str();
    info.lpParameters = parameters.c_str();
    info.lpDirectory = directory.c_str();
    info.nShow = SW_SHOWNORMAL;
    ::ShellExecuteExW(&info);
}

// Starts and waits, with the plainest calls; output, when given, is the child's standard output.
void BareRun(const std::wstring& app, const std::wstring& commandLine, const std::wstring& directory,
             HANDLE output = nullptr) {
    STARTUPINFOW startup{sizeof startup};
    startup.dwFlags = STARTF_USESHOWWINDOW | (output ? STARTF_USESTDHANDLES : 0);
    startup.wShowWindow = SW_HIDE;
    startup.hStdOutput = output;
    PROCESS_INFORMATION info{};
    std::wstring line = commandLine;
    if (!::CreateProcessW(app.c_str(), line.data(), nullptr, nullptr, output != nullptr, NORMAL_PRIORITY_CLASS,
                          nullptr, directory.c_str(), &startup, &info))
        return;
    win32::UniqueHandle thread{info.hThread}, process{info.hProcess};
    ::WaitForSingleObject(process.get(), INFINITE);
}

// The floor: the same launches, one after another.
void BareLoop(const std::wstring& folder) {
    const std::wstring system = win32::SystemFolder();
    const std::wstring file = JoinPath(folder, L"GlobalSettings.txt");
    {
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        win32::UniqueHandle output{::CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable,
                                                 CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)};
        BareRun(JoinPath(system, L"ipconfig.exe"), L"ipconfig /all", system, output.get());
    }
    ShellRun(JoinPath(system, L"notepad.exe"), L" " + Quoted(file), system);
    for (const auto& entry : engine::BuildResetCommandList(folder))
        BareRun(engine::ToolApplicationName(win32::ToolFolder(), entry), entry, system);
}

class GoOn final : public engine::ISnapshotConsent {
public:
    bool ResetWithoutSnapshot(const std::wstring&) override { return true; }
};

}  // namespace

int wmain() {
    ::SetEnvironmentVariableW(L"TOLVARO_FAKE_SLEEP_MS", L"100");
    ::SetEnvironmentVariableW(L"TOLVARO_RIG_LOG", nullptr);
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = JoinPath(temp, L"tolvaro bench");
    ::CreateDirectoryW(folder.c_str(), nullptr);

    win32::ProcessRunner processes;
    win32::ServiceManager services;
    win32::PauseHost pause;
    win32::ShellLauncher shell{nullptr};
    NullStatus status;
    engine::EngineContext ctx{processes, services, pause, shell, status, folder, win32::SystemFolder(),
                              win32::ToolFolder()};

    GoOn goOn;
    std::vector<double> programme, bare;
    for (int round = 0; round < 5; ++round) {
        double start = Seconds();
        engine::RunResetCommands(ctx, goOn);
        programme.push_back(Seconds() - start);
        start = Seconds();
        BareLoop(folder);
        bare.push_back(Seconds() - start);
    }
    const double a = Median(programme) / Median(bare);
    std::printf("reset programme: %.3f s, bare CreateProcessW/WaitForSingleObject loop: %.3f s\n", Median(programme),
                Median(bare));
    std::printf("ratio (a) reset programme / bare loop = %.3f (target <= 1.05)\n", a);

    std::vector<double> wall, cpu;
    for (int round = 0; round < 5; ++round) {
        const double cpuStart = CpuSeconds();
        const double start = Seconds();
        engine::PauseWithEvents(pause, 500);
        wall.push_back(Seconds() - start);
        cpu.push_back(CpuSeconds() - cpuStart);
    }
    const double w = Median(wall);
    std::printf("ratio (b1) PauseWithEvents(500) wall / 500 ms = %.3f (target <= 1.04)\n", w / 0.5);
    // Wine's process times can step back by a tick between two readings: no
    // pause uses less than no time, and none prints as "-0.000".
    const double cpuRatio = std::max(0.0, Median(cpu) / w) + 0.0;
    std::printf("ratio (b2) PauseWithEvents(500) CPU / wall = %.3f (target <= 0.05)\n", cpuRatio);

    // Twenty seconds a run: one is enough.
    const double start = Seconds();
    engine::RestartNetworkServices(ctx);
    const double restart = Seconds() - start;
    std::printf("ratio (c) services programme %.3f s / 40 pauses of 500 ms = %.3f (target <= 1.10)\n", restart,
                restart / (40 * 0.5));
    return 0;
}
