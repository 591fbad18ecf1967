#include "platform/win32/system_win32.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "platform/win32/debug_log.h"
#include "platform/win32/door.h"
#include "platform/win32/system_library.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/wait.h"

namespace tolvaro::win32 {
namespace {

// Waits for a process that has already started, so the result keeps its leading true even when the
// wait fails. On a timeout the process is not ended: it runs on, and exitCode stays 0.
ProcessResult FinishRun(HANDLE process, DWORD timeoutMs) {
    ProcessResult result{true, 0, 0, false};
    const DWORD waited = WaitKeepingWindowsAlive(process, timeoutMs);
    if (waited == WAIT_TIMEOUT) {
        result.timedOut = true;
    } else if (waited != WAIT_OBJECT_0) {
        // Read at once, before another call can replace the last error.
        result.error = ::GetLastError();
    } else {
        DWORD code = 0;
        TOLVARO_LOG_IF_FALSE(::GetExitCodeProcess(process, &code));
        result.exitCode = code;
    }
    return result;
}

}  // namespace

ProcessResult ProcessRunner::RunHiddenAndWait(const std::wstring& applicationName, const std::wstring& commandLine,
                                              const std::wstring& folder) {
    // Nothing of Tolvaro's is meant for a tool: it inherits no handle.
    const Started started = StartProgram(applicationName, commandLine, folder, SW_HIDE);
    if (!started.process) return {false, started.error, 0, false};
    return FinishRun(started.process.get(), INFINITE);
}

ToolOutputRun ProcessRunner::RunHiddenIntoFile(const std::wstring& applicationName, const std::wstring& commandLine,
                                               const std::wstring& folder, const std::wstring& outputFile,
                                               std::uint32_t timeoutMs) {
    ToolOutputRun run;
    // Inheritable, for the tool alone; others may only read it meanwhile.
    NewFile made = MakeNewFile(outputFile, FILE_SHARE_READ, Inherit::Yes);
    if (made.state != NameState::Clear) {
        run.file = made.state;
        run.fileError = made.error;
        if (made.error != 0) run.errorText = SystemErrorText(made.error);
        return run;
    }
    const Started started = StartProgram(applicationName, commandLine, folder, SW_HIDE, made.file.get());
    if (!started.process) {
        run.process = {false, started.error, 0, false};
        run.errorText = SystemErrorText(run.process.error);
        return run;
    }
    run.process = FinishRun(started.process.get(), timeoutMs);
    if (run.process.error != 0) run.errorText = SystemErrorText(run.process.error);
    LARGE_INTEGER size{};
    if (TOLVARO_LOG_IF_FALSE(::GetFileSizeEx(made.file.get(), &size))) run.size = static_cast<std::uint64_t>(size.QuadPart);
    // Kept for reading only from now on: its name cannot be replaced before the editor reads it.
    run.hold = HoldForReading(made.file.get());
    return run;
}

HeldLog ProcessRunner::HoldLog(const std::wstring& path) { return win32::HoldLog(path); }

namespace {

ServiceCallResult SendNow(ServiceRequest request, const std::wstring& serviceName) {
    // Only the rights the request needs.
    UniqueService manager{::OpenSCManagerW(nullptr, SERVICES_ACTIVE_DATABASEW, SC_MANAGER_CONNECT)};
    if (!manager) return {false, ::GetLastError()};
    const DWORD access = request == ServiceRequest::Stop ? SERVICE_STOP : SERVICE_START;
    UniqueService service{::OpenServiceW(manager.get(), serviceName.c_str(), access)};
    if (!service) return {true, ::GetLastError()};
    BOOL ok;
    if (request == ServiceRequest::Stop) {
        SERVICE_STATUS status{};
        ok = ::ControlService(service.get(), SERVICE_CONTROL_STOP, &status);
    } else {
        ok = ::StartServiceW(service.get(), 0, nullptr);
    }
    return {true, ok ? 0u : ::GetLastError()};
}

struct ServiceCall {
    ServiceRequest request;
    const std::wstring& serviceName;
    ServiceCallResult result;
};

DWORD WINAPI SendOnItsThread(void* context) {
    auto& call = *static_cast<ServiceCall*>(context);
    call.result = SendNow(call.request, call.serviceName);
    return 0;
}

}  // namespace

ServiceCallResult ServiceManager::Send(ServiceRequest request, const std::wstring& serviceName) {
    // The one call that can block for as long as a service's handler takes:
    // on its own thread, which touches nothing else, and is waited for here.
    ServiceCall call{request, serviceName, {}};
    const UniqueHandle worker{::CreateThread(nullptr, 0, SendOnItsThread, &call, 0, nullptr)};
    if (!TOLVARO_LOG_IF_FALSE(worker.get())) return SendNow(request, serviceName);
    if (events_) events_->HandleEventsUntil(worker.get());
    else ::WaitForSingleObject(worker.get(), INFINITE);
    return call.result;
}

ServiceStateRead ServiceManager::ReadState(const std::wstring& serviceName) {
    // Opened anew with the one right the read needs: no handle is held across the pause
    // before it, in which a click may start a programme of its own.
    const auto failed = [&serviceName](DWORD error) {
        TOLVARO_LOG_ERROR(L"reading the state of " + serviceName, error);
        return ServiceStateRead{false, error};
    };
    UniqueService manager{::OpenSCManagerW(nullptr, SERVICES_ACTIVE_DATABASEW, SC_MANAGER_CONNECT)};
    if (!manager) return failed(::GetLastError());
    UniqueService service{::OpenServiceW(manager.get(), serviceName.c_str(), SERVICE_QUERY_STATUS)};
    if (!service) return failed(::GetLastError());
    SERVICE_STATUS_PROCESS status{};
    DWORD needed = 0;
    if (!::QueryServiceStatusEx(service.get(), SC_STATUS_PROCESS_INFO, reinterpret_cast<BYTE*>(&status),
                                sizeof status, &needed))
        return failed(::GetLastError());
    return {true, 0, static_cast<ServiceState>(status.dwCurrentState), status.dwWin32ExitCode,
            status.dwServiceSpecificExitCode};
}

// Wraps to 0 after 2^32 milliseconds, about 49.7 days; an unsigned difference of two readings
// stays right across the wrap.
std::uint32_t PauseHost::TickCount() { return ::GetTickCount(); }

PauseHost::~PauseHost() {
    // The quit met during a pause is for the message loop, which ends the program after the run.
    if (quit_) ::PostQuitMessage(quitCode_);
}

void PauseHost::HandlePendingEvents() {
    // Once the quit is met no more messages are dispatched, and quitCode_ keeps its value for the
    // destructor.
    if (!quit_) quit_ = !DispatchPendingMessages(keys_, quitCode_);
}

void PauseHost::WaitForEvents(std::uint32_t timeoutMs) {
    // Wakes for input at once instead of polling, so a pause costs almost no CPU.
    if (!quit_ && ::MsgWaitForMultipleObjects(0, nullptr, FALSE, timeoutMs, QS_ALLINPUT) != WAIT_FAILED) return;
    // Reached with quit_ unset only when the wait failed; after a quit there is no error to log.
    if (!quit_) TOLVARO_LOG_ERROR(L"MsgWaitForMultipleObjects", ::GetLastError());
    // Nothing wakes it after the quit, and a failed wait must not make the pause a busy loop.
    ::Sleep(timeoutMs);
}

void PauseHost::HandleEventsUntil(HANDLE object) {
    for (;;) {
        HandlePendingEvents();
        // After the quit no event is handled any more: only the object is waited for.
        const DWORD woke = quit_ ? ::WaitForSingleObject(object, INFINITE)
                                 : ::MsgWaitForMultipleObjects(1, &object, FALSE, INFINITE, QS_ALLINPUT);
        if (woke == WAIT_OBJECT_0) return;
        if (woke == WAIT_FAILED) {
            TOLVARO_LOG_ERROR(L"MsgWaitForMultipleObjects", ::GetLastError());
            ::WaitForSingleObject(object, INFINITE);
            return;
        }
    }
}

ProcessResult ShellLauncher::Launch(const ShellLaunch& launch) { return OpenForUser(launch, owner_); }

std::wstring ToolFolder() {
    BOOL wow64 = FALSE;
    if (::IsWow64Process(::GetCurrentProcess(), &wow64) && wow64) {
        // Windows redirects System32 to the 32-bit folder for such a process; Sysnative is the
        // alias that reaches the native one, and it exists for 32-bit processes only.
        if (const std::wstring windows = WindowsFolder(); !windows.empty()) return JoinPath(windows, L"Sysnative");
    }
    return SystemFolder();
}

// If the export cannot be found the call yields FALSE, so the answer is no.
bool IsAdministrator() { return deferred::IsUserAnAdmin() != FALSE; }

bool StartExplorer(std::wstring_view folder) {
    const std::wstring windows = WindowsFolder();
    if (windows.empty()) return false;
    const std::wstring explorer = JoinPath(windows, L"explorer.exe");
    const std::wstring line = ExplorerCommandLine(explorer, folder);
    // Not waited for.
    const Started started = StartProgram(explorer, line, {}, SW_SHOWNORMAL);
    if (!started.process) TOLVARO_LOG_ERROR(L"starting " + line, started.error);
    return static_cast<bool>(started.process);
}

}  // namespace tolvaro::win32
