#include "rig/rig.h"

namespace rig {

ScopedEnv::ScopedEnv(const wchar_t* name, const std::wstring& value) : name_(name) {
    wchar_t buffer[4096];
    const DWORD n = ::GetEnvironmentVariableW(name, buffer, 4096);
    if (n > 0 && n < 4096) old_ = std::wstring(buffer, n);
    ::SetEnvironmentVariableW(name, value.c_str());
}

ScopedEnv::~ScopedEnv() { ::SetEnvironmentVariableW(name_.c_str(), old_ ? old_->c_str() : nullptr); }

std::wstring RigDir() { return TOLVARO_RIG_DIR; }

namespace {
std::wstring UniqueName(const wchar_t* tag) {
    static int counter = 0;
    return std::wstring(tag) + L"-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
           std::to_wstring(++counter) + L"-" + std::to_wstring(::GetTickCount());
}
}  // namespace

std::wstring NewLogPath(const wchar_t* tag) {
    const std::wstring folder = RigDir() + L"\\logs";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring path = folder + L"\\" + UniqueName(tag) + L".log";
    ::DeleteFileW(path.c_str());
    return path;
}

std::wstring NewFolder(const wchar_t* tag) {
    const std::wstring parent = RigDir() + L"\\work";
    ::CreateDirectoryW(parent.c_str(), nullptr);
    const std::wstring path = parent + L"\\" + UniqueName(tag);
    ::CreateDirectoryW(path.c_str(), nullptr);
    return path;
}

bool CopyInto(const std::wstring& from, const std::wstring& to) { return ::CopyFileW(from.c_str(), to.c_str(), FALSE); }

ProcessOutcome RunProcess(const std::wstring& application, const std::wstring& commandLine, DWORD timeoutMs,
                          const std::wstring& directory) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    std::wstring line = commandLine;
    ProcessOutcome outcome;
    if (!::CreateProcessW(application.empty() ? nullptr : application.c_str(), line.data(), nullptr, nullptr, FALSE,
                          0, nullptr, directory.empty() ? nullptr : directory.c_str(), &startup, &info))
        return outcome;
    outcome.started = true;
    if (::WaitForSingleObject(info.hProcess, timeoutMs) == WAIT_OBJECT_0) {
        outcome.finished = true;
        ::GetExitCodeProcess(info.hProcess, &outcome.exitCode);
    } else {
        ::TerminateProcess(info.hProcess, 99);
    }
    ::CloseHandle(info.hThread);
    ::CloseHandle(info.hProcess);
    return outcome;
}

std::wstring ServiceLogPath() { return RigDir() + L"\\services.log"; }

std::vector<Record> RecordsOf(const std::wstring& logPath, const std::wstring& kind) {
    std::vector<Record> matching;
    for (auto& record : ReadRecords(logPath))
        if (record[0] == kind) matching.push_back(std::move(record));
    return matching;
}

}  // namespace rig
