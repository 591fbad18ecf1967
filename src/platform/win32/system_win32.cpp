#include "platform/win32/system_win32.h"

#include <shellapi.h>

#include <memory>
#include <utility>
#include <vector>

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

STARTUPINFOW HiddenStartup() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    return startup;
}

// Removes the name itself: DeleteFileW and RemoveDirectoryW take a link away, never what it points to.
bool RemoveName(const std::wstring& path, DWORD attributes) {
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? ::RemoveDirectoryW(path.c_str()) : ::DeleteFileW(path.c_str());
}

// A file that no other name reaches, so a write to it lands nowhere else: it has
// one link, and it is no reparse point (nor a folder).
bool IsPlainFileWithOneName(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    return ::GetFileInformationByHandle(file, &info) && info.nNumberOfLinks == 1 &&
           !(info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY));
}

struct NameClearance {
    NameState state = NameState::Clear;
    std::uint32_t error = 0;  // why it could not be cleared (Failed)
};

bool IsFolderNotLink(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Clears the name for a file made anew: whatever stands there goes, unless it is a folder.
NameClearance ClearForNewFile(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return {};  // nothing there, or the making will say why
    if (IsFolderNotLink(attributes)) return {NameState::FolderInTheWay, 0};
    if (!RemoveName(path, attributes)) return {NameState::Failed, ::GetLastError()};
    return {};
}

// Open to read, with reading and writing shared and deleting not: while it is,
// the name can be neither removed, nor renamed, nor replaced, and a tool that
// shares reading can still open the file to write.
class LogHold final : public ILogHold {
public:
    explicit LogHold(UniqueHandle file) : file_(std::move(file)) {}

private:
    UniqueHandle file_;
};

// A link found at the log's name is removed, and the name taken again: lost
// only to a link made anew in the instant between, or to a name kept busy, each time.
constexpr int kLogAttempts = 64;

class AttributeList {
public:
    explicit AttributeList(DWORD count) {
        SIZE_T size = 0;
        ::InitializeProcThreadAttributeList(nullptr, count, 0, &size);
        storage_.resize(size);
        list_ = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data());
        if (!::InitializeProcThreadAttributeList(list_, count, 0, &size)) list_ = nullptr;
    }
    AttributeList(const AttributeList&) = delete;
    AttributeList& operator=(const AttributeList&) = delete;
    ~AttributeList() {
        if (list_) ::DeleteProcThreadAttributeList(list_);
    }
    LPPROC_THREAD_ATTRIBUTE_LIST get() const { return list_; }

private:
    std::vector<unsigned char> storage_;
    LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
};

}  // namespace

ProcessResult ProcessRunner::RunHiddenAndWait(const std::wstring& applicationName, const std::wstring& commandLine,
                                              const std::wstring& folder) {
    STARTUPINFOW startup = HiddenStartup();
    PROCESS_INFORMATION info{};
    std::wstring mutableLine = commandLine;  // CreateProcessW may write to it
    // Nothing of Tolvaro's is meant for a tool: it inherits no handle.
    if (!::CreateProcessW(applicationName.c_str(), mutableLine.data(), nullptr, nullptr, FALSE,
                          NORMAL_PRIORITY_CLASS, nullptr, folder.c_str(), &startup, &info)) {
        return {false, ::GetLastError(), 0, false};
    }
    UniqueHandle process{info.hProcess};
    UniqueHandle thread{info.hThread};  // declared last: closed first, then the process
    return FinishRun(process.get(), INFINITE);
}

ToolOutputRun ProcessRunner::RunHiddenIntoFile(const std::wstring& applicationName, const std::wstring& commandLine,
                                               const std::wstring& folder, const std::wstring& outputFile,
                                               std::uint32_t timeoutMs) {
    ToolOutputRun run;
    const auto fail = [&run](NameState state, DWORD error) {
        run.file = state;
        run.fileError = error;
        if (error != 0) run.errorText = SystemErrorText(error);
        return run;
    };
    if (const NameClearance cleared = ClearForNewFile(outputFile); cleared.state != NameState::Clear)
        return fail(cleared.state, cleared.error);
    // Made new, never opened through a link that appeared since; inheritable, for the tool alone.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    UniqueHandle file{::CreateFileW(outputFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr)};
    if (!file) return fail(NameState::Failed, ::GetLastError());
    if (!IsPlainFileWithOneName(file.get())) return fail(NameState::Linked, 0);

    AttributeList attributes{1};
    HANDLE inherited[] = {file.get()};
    if (!attributes.get() || !::UpdateProcThreadAttribute(attributes.get(), 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                                          inherited, sizeof inherited, nullptr, nullptr)) {
        run.process = {false, ::GetLastError(), 0, false};
        run.errorText = SystemErrorText(run.process.error);
        return run;
    }
    STARTUPINFOEXW startup{};
    startup.StartupInfo = HiddenStartup();
    startup.StartupInfo.cb = sizeof startup;
    // Only the output: no input to read and nowhere else to write.
    startup.StartupInfo.dwFlags |= STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdOutput = file.get();
    startup.lpAttributeList = attributes.get();
    PROCESS_INFORMATION info{};
    std::wstring mutableLine = commandLine;
    // Inheritance on, but only for the handles in the list.
    if (!::CreateProcessW(applicationName.c_str(), mutableLine.data(), nullptr, nullptr, TRUE,
                          NORMAL_PRIORITY_CLASS | EXTENDED_STARTUPINFO_PRESENT, nullptr, folder.c_str(),
                          &startup.StartupInfo, &info)) {
        run.process = {false, ::GetLastError(), 0, false};
        run.errorText = SystemErrorText(run.process.error);
        return run;
    }
    UniqueHandle process{info.hProcess};
    UniqueHandle thread{info.hThread};
    run.process = FinishRun(process.get(), timeoutMs);
    if (run.process.error != 0) run.errorText = SystemErrorText(run.process.error);
    LARGE_INTEGER size{};
    if (TOLVARO_LOG_IF_FALSE(::GetFileSizeEx(file.get(), &size))) run.size = static_cast<std::uint64_t>(size.QuadPart);
    return run;
}

HeldLog ProcessRunner::HoldLog(const std::wstring& path) {
    HeldLog lost{NameState::Failed, 0, nullptr};
    for (int attempt = 0; attempt < kLogAttempts; ++attempt) {
        if (IsFolderNotLink(::GetFileAttributesW(path.c_str()))) return {NameState::FolderInTheWay, 0, nullptr};
        // Made here when the name is free; what stands there is opened as it is,
        // never followed, and only read.
        UniqueHandle file{::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr)};
        // A plain log of an earlier step or run stays for the tool.
        if (file && IsPlainFileWithOneName(file.get()))
            return {NameState::Clear, 0, std::make_unique<LogHold>(std::move(file))};
        lost = file ? HeldLog{NameState::Linked, ERROR_ALREADY_EXISTS, nullptr}
                    : HeldLog{NameState::Failed, ::GetLastError(), nullptr};
        file.reset();
        // A link, a reparse point, or what could not be opened: its name goes,
        // never what it points to. What is busy or gone meanwhile is tried again.
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && !IsFolderNotLink(attributes) && !RemoveName(path, attributes))
            lost = {NameState::Failed, ::GetLastError(), nullptr};
    }
    return lost;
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
    // With the user's own rights where this process has more; nothing waits for the process.
    if (DesktopShellHasFewerRights() &&
        OpenThroughDesktopShell(launch.file, launch.parameters, launch.directory,
                                launch.visible ? SW_SHOWNORMAL : SW_HIDE))
        return {true, 0, 0, false};
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // No error box of the shell's own: it would stop a programme half-way; the caller reports.
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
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
    return {true, 0, 0, false};
}

std::wstring ToolFolder() {
    BOOL wow64 = FALSE;
    if (::IsWow64Process(::GetCurrentProcess(), &wow64) && wow64) {
        if (const std::wstring windows = WindowsFolder(); !windows.empty()) return JoinPath(windows, L"Sysnative");
    }
    return SystemFolder();
}

bool IsAdministrator() { return deferred::IsUserAnAdmin() != FALSE; }

bool StartExplorer(std::wstring_view folder) {
    const std::wstring windows = WindowsFolder();
    if (windows.empty()) return false;
    const std::wstring explorer = JoinPath(windows, L"explorer.exe");
    std::wstring line = ExplorerCommandLine(explorer, folder);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(explorer.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &started)) {
        TOLVARO_LOG_ERROR(L"CreateProcessW " + line, ::GetLastError());
        return false;
    }
    // Not waited for.
    UniqueHandle thread{started.hThread};
    UniqueHandle process{started.hProcess};
    return true;
}

}  // namespace tolvaro::win32
