#include "platform/win32/system_win32.h"

#include <shellapi.h>

#include "platform/text.h"
#include "platform/win32/debug_log.h"
#include "platform/win32/system_library.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/user_shell.h"
#include "platform/win32/wait.h"

namespace tolvaro::win32 {
namespace {

ProcessResult FinishRun(HANDLE process, DWORD timeoutMs) {
    ProcessResult result{true, 0, 0, false};
    const DWORD waited = WaitKeepingWindowsAlive(process, timeoutMs);
    if (waited == WAIT_TIMEOUT) {
        result.timedOut = true;
    } else if (waited != WAIT_OBJECT_0) {
        result.error = ::GetLastError();
    } else {
        DWORD code = 0;
        TOLVARO_LOG_IF_FALSE(::GetExitCodeProcess(process, &code));
        result.exitCode = code;
    }
    return result;
}

}  // namespace

ProcessResult ProcessRunner::RunHiddenAndWait(const std::wstring& applicationName,
                                              const std::wstring& commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION info{};
    std::wstring mutableLine = commandLine;  // CreateProcessW may write to it
    // Nothing of Tolvaro's is meant for a tool: it inherits no handle.
    if (!::CreateProcessW(applicationName.c_str(), mutableLine.data(), nullptr, nullptr, FALSE,
                          NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, &info)) {
        return {false, ::GetLastError(), 0, false};
    }
    UniqueHandle process{info.hProcess};
    UniqueHandle thread{info.hThread};  // declared last: closed first, then the process
    return FinishRun(process.get(), INFINITE);
}

ServiceCallResult ServiceManager::Send(ServiceRequest request, const std::wstring& serviceName) {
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

std::uint32_t PauseHost::TickCount() { return ::GetTickCount(); }

PauseHost::~PauseHost() {
    // The quit met during a pause is for the message loop, which ends the program after the run.
    if (quit_) ::PostQuitMessage(quitCode_);
}

void PauseHost::HandlePendingEvents() {
    if (!quit_) quit_ = !DispatchPendingMessages(keys_, quitCode_);
}

void PauseHost::WaitForEvents(std::uint32_t timeoutMs) {
    // Wakes for input at once instead of polling, so a pause costs almost no CPU.
    if (!quit_ && ::MsgWaitForMultipleObjects(0, nullptr, FALSE, timeoutMs, QS_ALLINPUT) != WAIT_FAILED) return;
    if (!quit_) TOLVARO_LOG_ERROR(L"MsgWaitForMultipleObjects", ::GetLastError());
    // Nothing wakes it after the quit, and a failed wait must not make the pause a busy loop.
    ::Sleep(timeoutMs);
}

ProcessResult ShellLauncher::Launch(const ShellLaunch& launch) {
    // With the user's own rights where this process has more, and nothing waits for the process.
    if (!launch.wait && DesktopShellHasFewerRights() &&
        OpenThroughDesktopShell(launch.file, launch.parameters, launch.directory,
                                launch.visible ? SW_SHOWNORMAL : SW_HIDE))
        return {true, 0, 0, false};
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOASYNC | (launch.wait ? SEE_MASK_NOCLOSEPROCESS : 0);
    info.hwnd = owner_;
    info.lpVerb = L"open";
    info.lpFile = launch.file.c_str();
    info.lpParameters = launch.parameters.c_str();
    info.lpDirectory = launch.directory.empty() ? nullptr : launch.directory.c_str();
    info.nShow = launch.visible ? SW_SHOWNORMAL : SW_HIDE;
    if (!deferred::ShellExecuteExW(&info)) {
        const DWORD error = ::GetLastError();
        TOLVARO_LOG_ERROR(L"ShellExecuteExW " + launch.file, error);
        return {false, error, 0, false};
    }
    UniqueHandle process{info.hProcess};
    if (!launch.wait || !process) return {true, 0, 0, false};
    return FinishRun(process.get(), launch.timeoutMs);
}

std::wstring SystemFolder() {
    wchar_t buffer[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    return std::wstring(buffer, length);
}

std::wstring WindowsFolder() {
    wchar_t buffer[MAX_PATH];
    const UINT length = ::GetSystemWindowsDirectoryW(buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    return std::wstring(buffer, length);
}

std::wstring ToolFolder() {
    BOOL wow64 = FALSE;
    if (::IsWow64Process(::GetCurrentProcess(), &wow64) && wow64) {
        if (const std::wstring windows = WindowsFolder(); !windows.empty()) return JoinPath(windows, L"Sysnative");
    }
    return SystemFolder();
}

}  // namespace tolvaro::win32
