#pragma once
// Helpers shared by the tests that run under Wine.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/product_identity.h"
#include "platform/win32/unique_handle.h"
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

// Sets the current folder, which programs started from here inherit, for the scope.
class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const std::wstring& folder) {
        ::GetCurrentDirectoryW(MAX_PATH, previous_);
        ::SetCurrentDirectoryW(folder.c_str());
    }
    ~ScopedCurrentFolder() { ::SetCurrentDirectoryW(previous_); }
    ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
    ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

private:
    wchar_t previous_[MAX_PATH] = L"";
};

// A file of these bytes, made anew or over an older one.
inline bool WriteFileBytes(const std::wstring& path, const std::string& bytes) {
    tolvaro::win32::UniqueHandle file{::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr)};
    DWORD written = 0;
    return file && ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

std::wstring RigDir();
// A new, empty log file path of its own for this test.
std::wstring NewLogPath(const wchar_t* tag);
// A new, empty folder of its own for this test, under C:\tolvaro-rig\work,
// removed with all in it when the test ends, unless it failed.
std::wstring NewFolder(const wchar_t* tag);
bool CopyInto(const std::wstring& from, const std::wstring& to);

struct ProcessOutcome {
    bool started = false;
    bool finished = false;
    DWORD exitCode = 0;
};
// Starts a program and waits for it (bounded).
ProcessOutcome RunProcess(const std::wstring& application, const std::wstring& commandLine, DWORD timeoutMs,
                          const std::wstring& directory = L"", bool inheritHandles = false);

// How many kernel handles the process holds, each of its handle values tried
// with DuplicateHandle (Wine answers GetProcessHandleCount with 0); nullopt
// when the process cannot be opened for that. A few milliseconds a call.
std::optional<std::size_t> HandleCountOf(DWORD processId);

// Records of the rig's test services, which every test service appends to.
std::wstring ServiceLogPath();
// Those made from a time on, and the same as "stop Netman", "start TapiSrv", ...
std::vector<Record> ServiceRecordsSince(unsigned long long time);
std::vector<std::wstring> ServiceRequestsSince(unsigned long long time);
// Waits until the service reports this state (SERVICE_RUNNING, SERVICE_STOPPED);
// false when the time ran out first. A test service reports RUNNING after it
// has recorded its start, and leaves STOP_PENDING after recording its stop.
bool WaitForServiceState(const wchar_t* name, DWORD state, DWORD timeoutMs = 10000);
// Starts the service unless it runs, and waits until it does.
bool EnsureServiceRunning(const wchar_t* name, DWORD timeoutMs = 10000);
std::vector<Record> RecordsOf(const std::wstring& logPath, const std::wstring& kind);
// Waits until the log holds at least count records of this kind, and returns
// what it holds then (fewer when the time ran out). A program started by
// another may write only after the call that started it has returned.
std::vector<Record> WaitForRecords(const std::wstring& logPath, const std::wstring& kind, std::size_t count,
                                   DWORD timeoutMs = 10000);

// Web pages: in the prefix, http and https addresses open in the rig's fake
// browser (C:\tolvaro-rig\browser.exe), which records each address in the log
// that TOLVARO_RIG_LOG names in the environment it inherits, also through a
// program in between. ShellExecuteW returns before the browser has run (the
// record comes some 50 ms later, more under load, and also when the program
// that asked has ended): wait for the pages, then check there were no more.
std::vector<std::wstring> OpenedPages(const std::wstring& logPath);
std::vector<std::wstring> WaitForOpenedPages(const std::wstring& logPath, std::size_t count,
                                             DWORD timeoutMs = 10000);

// A program's user locale. Wine takes it from the Unix environment the process
// starts with (LANG, or LC_ALL over it), and only for a locale glibc has
// generated (scripts/setup.sh generates en_US, en_GB and de_DE .UTF-8); any
// other falls back to en-US without a word. A Windows program cannot give its
// child another one: CreateProcess hands on the Unix environment Wine started
// with, whatever SetEnvironmentVariable (so ScopedEnv) changed, and neither
// WINEUSERLOCALE nor HKCU\Control Panel\International chooses it. What works
// is starting a Unix program, for which Wine makes the Unix environment from
// the Windows one: StartInLocale has /usr/bin/env start Wine's loader with LANG
// and LC_ALL set (and WINEDLLOVERRIDES, which Wine leaves out), then finds the
// program by its path (it runs some 35 ms later; its first record in a log
// comes, as from a plain start, after some 90 ms). Wine makes its command line
// from the arguments: blanks between them become one, and trailing ones go.
//
// Measured, GetUserDefaultLocaleName and LOCALE_SDATE: en_US.UTF-8 en-US "/",
// de_DE.UTF-8 de-DE ".", en_GB.UTF-8 en-GB "/". A process that starts in
// another locale than that registry key names writes its own formats there,
// for the whole prefix, and a program reads each format from there when it
// first needs it. So a program in one locale can get the formats of another
// started after it (any other test's programs, the tests themselves and the
// session's own, which the session's services start, run in the session's
// locale, en-US): a test that starts a program in another locale runs in the
// copy of the prefix whose whole session is in that locale (LOCALES in
// tests/CMakeLists.txt). The test itself computes what it expects with a
// named locale (GetDateFormatEx(L"de-DE", ...)), not the user's.
tolvaro::win32::UniqueHandle StartInLocale(const std::wstring& exePath, const std::wstring& commandLine,
                                           const std::wstring& locale, DWORD* processId = nullptr);
// The same with any Unix variables ("TZ=Pacific/Kiritimati": Wine takes the
// time zone from TZ, and it too stays behind when a Windows program starts
// another). Only LANG and LC_ALL touch the prefix's registry.
tolvaro::win32::UniqueHandle StartWithUnixVariables(const std::wstring& exePath, const std::wstring& commandLine,
                                                    const std::vector<std::wstring>& variables,
                                                    DWORD* processId = nullptr);

// The real pointer goes to the screen's corner, away from every window, and
// is seen there. Wine refuses to move it while another program holds the
// pointer for a moment (two tests starting side by side), so this tries
// again; false when it never moved.
bool MovePointerAway();

// Any GDI object, where its type does not matter.
using UniqueGdiObject = tolvaro::win32::Unique<tolvaro::win32::GdiObjectTraits<HGDIOBJ>>;

// A program file's version block, as GetFileVersionInfoW gives it; empty when it has none.
std::vector<BYTE> VersionBlockOf(const std::wstring& path);
// The identity a program file gives in its version block, as the program reads its own.
tolvaro::ProductIdentity ReadProductIdentity(const std::wstring& path);

}  // namespace rig
