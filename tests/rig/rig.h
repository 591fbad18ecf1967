#pragma once
// Helpers shared by the tests that run under Wine.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "rig/rig_log.h"
#include "rig/rig_paths.h"

namespace rig {

// Sets an environment variable for this process and its children, and puts
// the old value back at the end of the scope.
class ScopedEnv {
public:
    ScopedEnv(const wchar_t* name, const std::wstring& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::wstring name_;
    std::optional<std::wstring> old_;
};

std::wstring RigDir();
// A new, empty log file path of its own for this test.
std::wstring NewLogPath(const wchar_t* tag);
// A new, empty folder of its own for this test.
std::wstring NewFolder(const wchar_t* tag);
bool CopyInto(const std::wstring& from, const std::wstring& to);

struct ProcessOutcome {
    bool started = false;
    bool finished = false;
    DWORD exitCode = 0;
};
// Starts a program and waits for it (bounded).
ProcessOutcome RunProcess(const std::wstring& application, const std::wstring& commandLine, DWORD timeoutMs,
                          const std::wstring& directory = L"");

// Records of the rig's test services, which every test service appends to.
std::wstring ServiceLogPath();
std::vector<Record> RecordsOf(const std::wstring& logPath, const std::wstring& kind);

}  // namespace rig
