#pragma once
// The Win32 side of the engine's seam.
#include <windows.h>

#include <string>
#include <string_view>

#include "platform/system.h"
#include "platform/win32/system_library.h"
#include "platform/win32/wait.h"

namespace tolvaro::win32 {

class ProcessRunner final : public IProcessRunner {
public:
    ProcessResult RunHiddenAndWait(const std::wstring& applicationName, const std::wstring& commandLine,
                                   const std::wstring& folder) override;
    ToolOutputRun RunHiddenIntoFile(const std::wstring& applicationName, const std::wstring& commandLine,
                                    const std::wstring& folder, const std::wstring& outputFile,
                                    std::uint32_t timeoutMs) override;
    HeldLog HoldLog(const std::wstring& path) override;
};

class PauseHost;

class ServiceManager final : public IServiceManager {
public:
    // events: the windows' loop, kept going while a request waits for the
    // service's answer (none: the request is only waited for).
    explicit ServiceManager(PauseHost* events = nullptr) : events_(events) {}
    // The request runs on a thread of its own, for as long as the service's
    // handler takes to answer (Windows waits up to 30 s); this thread handles
    // the windows' events meanwhile, as in a pause, and returns Windows' answer.
    ServiceCallResult Send(ServiceRequest request, const std::wstring& serviceName) override;
    ServiceStateRead ReadState(const std::wstring& serviceName) override;

private:
    PauseHost* events_;
};

class PauseHost final : public IPauseHost {
public:
    // keys: the message loop's own handling of the windows' keys, so that Tab,
    // Enter and the dialog keys work during a pause as they do outside it.
    explicit PauseHost(MessageFilter keys = nullptr) : keys_(keys) {}
    PauseHost(const PauseHost&) = delete;
    PauseHost& operator=(const PauseHost&) = delete;
    ~PauseHost();
    std::uint32_t TickCount() override;
    void HandlePendingEvents() override;
    void WaitForEvents(std::uint32_t timeoutMs) override;
    // Handles the events as a pause does until the object is signalled.
    void HandleEventsUntil(HANDLE object);

private:
    MessageFilter keys_;
    bool quit_ = false;
    int quitCode_ = 0;
};

class ShellLauncher final : public IShellLauncher {
public:
    explicit ShellLauncher(HWND owner) : owner_(owner) {}
    ProcessResult Launch(const ShellLaunch& launch) override;

private:
    HWND owner_;
};

// The folder the network tools run from: the native system folder, also for
// this 32-bit process on 64-bit Windows, where some tools have no 32-bit copy.
// Empty when Windows cannot say: then no tool is run.
std::wstring ToolFolder();
// Whether the user runs the program with an administrator's rights.
bool IsAdministrator();
// Explorer, from the Windows folder and never through the search order (which
// would take a planted copy from the program's or the current folder), opened
// at that folder (none: its default); not waited for. False when it did not start.
bool StartExplorer(std::wstring_view folder);

}  // namespace tolvaro::win32
