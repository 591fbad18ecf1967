/*
 * Gives tests under Wine their logs, work folders and process starts, and reads back what was
 * recorded along with service states, handle counts and version data. Record queries rest on
 * ReadRecords and filter by time or by the kind in field 0; the waiting ones read the log anew
 * every 10 ms until enough is there or the time is up. Work folders are gathered in one list,
 * which a GoogleTest listener, registered at start-up, empties after each test.
 */
#include "rig/rig.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdint>
#include <cwctype>

#include "platform/win32/product_identity_win32.h"

namespace rig {

// Keeps the old value for the destructor. An unset variable leaves old_ empty, which tells the
// destructor to remove it again.
ScopedEnv::ScopedEnv(const wchar_t* name, const std::wstring& value) : name_(name) {
    wchar_t buffer[4096];
    const DWORD n = ::GetEnvironmentVariableW(name, buffer, 4096);
    if (n > 0 && n < 4096) old_ = std::wstring(buffer, n);
    ::SetEnvironmentVariableW(name, value.c_str());
}

// A null value deletes the variable, so one that was unset before does not stay behind as an empty
// one. Scopes over the same name have to nest for the values to come back in order.
ScopedEnv::~ScopedEnv() { ::SetEnvironmentVariableW(name_.c_str(), old_ ? old_->c_str() : nullptr); }

std::wstring RigDir() { return TOLVARO_RIG_DIR; }

namespace {
// The process id keeps apart test programs that run side by side, the counter the names within one
// process, and the tick count a later process that gets the same id. The third call may give
// "tag-1234-3-567890".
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

namespace {

// The folders NewFolder made for the test that runs now.
std::vector<std::wstring>& FoldersOfThisTest() {
    // Built at first use, so it is ready whatever the order in which static objects are set up.
    static std::vector<std::wstring> folders;
    return folders;
}

// A folder and all in it, read-only files too; a link in it is removed, never followed.
void RemoveTree(const std::wstring& path) {
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW((path + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            // Without this the walk would go into the same folder again and up into its parent.
            if (name == L"." || name == L"..") continue;
            const std::wstring inside = path + L"\\" + name;
            ::SetFileAttributesW(inside.c_str(), FILE_ATTRIBUTE_NORMAL);
            // Tests the attributes the search returned, not those just reset. A link to a folder
            // has both bits, and RemoveDirectoryW takes away the link alone; going into it would
            // empty its target.
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                ::DeleteFileW(inside.c_str());
            else if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
                ::RemoveDirectoryW(inside.c_str());
            else
                RemoveTree(inside);
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
    }
    ::RemoveDirectoryW(path.c_str());
}

// A passed test's folders go as it ends (the shared prefix would otherwise
// grow by each test's copies of the program); a failed one's stay, to be looked into.
class WorkFolderSweeper : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (!test.result()->Failed())
            for (const auto& folder : FoldersOfThisTest()) RemoveTree(folder);
        // Cleared after a failed test too, or the next test that passes would remove the folders
        // meant to stay.
        FoldersOfThisTest().clear();
    }
};
// Exists for its initialiser, which registers the sweeper without any test asking for it. Append
// hands the object to GoogleTest, which deletes it.
const bool kSweeperListens = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new WorkFolderSweeper);
    return true;
}();

}  // namespace

std::wstring NewFolder(const wchar_t* tag) {
    const std::wstring parent = RigDir() + L"\\work";
    ::CreateDirectoryW(parent.c_str(), nullptr);
    const std::wstring path = parent + L"\\" + UniqueName(tag);
    ::CreateDirectoryW(path.c_str(), nullptr);
    // From here the sweeper knows the folder, so no later test may count on finding it.
    FoldersOfThisTest().push_back(path);
    return path;
}

// FALSE lets the copy replace a file that is already at the target.
bool CopyInto(const std::wstring& from, const std::wstring& to) { return ::CopyFileW(from.c_str(), to.c_str(), FALSE); }

// The outcome tells three cases apart: not started; started but not finished, when the time ran
// out and the process was ended with code 99; and finished, the one case in which exitCode is
// filled in.
ProcessOutcome RunProcess(const std::wstring& application, const std::wstring& commandLine, DWORD timeoutMs,
                          const std::wstring& directory, bool inheritHandles) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // CreateProcessW may write into its command line, so it gets a copy that can be changed.
    std::wstring line = commandLine;
    ProcessOutcome outcome;
    if (!::CreateProcessW(application.empty() ? nullptr : application.c_str(), line.data(), nullptr, nullptr,
                          inheritHandles, 0, nullptr, directory.empty() ? nullptr : directory.c_str(), &startup, &info))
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

// The service log has one fixed path for all tests, so the time is what picks out the records
// wanted: take it before the action under test. A record stamped exactly `time` counts.
std::vector<Record> ServiceRecordsSince(unsigned long long time) {
    std::vector<Record> records;
    for (auto& record : ReadRecords(ServiceLogPath()))
        if (record.time >= time) records.push_back(std::move(record));
    return records;
}

std::vector<std::wstring> ServiceRequestsSince(unsigned long long time) {
    std::vector<std::wstring> requests;
    for (const auto& record : ServiceRecordsSince(time)) requests.push_back(record[0] + L" " + record[1]);
    return requests;
}

namespace {
// Gives 0 when the query fails. No service state has that value (SERVICE_STOPPED is 1), so the
// waiting loops simply go on.
DWORD ServiceState(SC_HANDLE service) {
    SERVICE_STATUS status{};
    return ::QueryServiceStatus(service, &status) ? status.dwCurrentState : 0;
}
// The manager's handle may close on return, since the service's handle stays valid without it. The
// rights asked for cover starting and querying, not stopping.
tolvaro::win32::UniqueService OpenTestService(const wchar_t* name) {
    tolvaro::win32::UniqueService manager{::OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT)};
    return tolvaro::win32::UniqueService{
        ::OpenServiceW(manager.get(), name, SERVICE_START | SERVICE_QUERY_STATUS)};
}
bool WaitForState(SC_HANDLE service, DWORD state, DWORD timeoutMs) {
    // The state is read before the clock, so a service already there succeeds even with a timeout
    // of 0. The unsigned difference survives the tick count's wrap: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    for (const DWORD start = ::GetTickCount(); ServiceState(service) != state; ::Sleep(10))
        if (::GetTickCount() - start >= timeoutMs) return false;
    return true;
}
}  // namespace

bool WaitForServiceState(const wchar_t* name, DWORD state, DWORD timeoutMs) {
    const auto service = OpenTestService(name);
    return service && WaitForState(service.get(), state, timeoutMs);
}

bool EnsureServiceRunning(const wchar_t* name, DWORD timeoutMs) {
    const auto service = OpenTestService(name);
    if (!service) return false;
    // One still on its way down cannot be started yet.
    const DWORD start = ::GetTickCount();
    // StartServiceW's result is not looked at: only a state read as running ends the loop well. A
    // start that failed is tried again next round, while pending states just wait.
    for (DWORD state; (state = ServiceState(service.get())) != SERVICE_RUNNING; ::Sleep(10)) {
        if (state == SERVICE_STOPPED) ::StartServiceW(service.get(), 0, nullptr);
        if (::GetTickCount() - start >= timeoutMs) return false;
    }
    return true;
}

std::vector<Record> RecordsOf(const std::wstring& logPath, const std::wstring& kind) {
    std::vector<Record> matching;
    for (auto& record : ReadRecords(logPath))
        if (record[0] == kind) matching.push_back(std::move(record));
    return matching;
}

// When the time runs out this returns what is there, so the caller has to check the size. It may
// also be more than `count`.
std::vector<Record> WaitForRecords(const std::wstring& logPath, const std::wstring& kind, std::size_t count,
                                   DWORD timeoutMs) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        auto records = RecordsOf(logPath, kind);
        if (records.size() >= count || ::GetTickCount() - start >= timeoutMs) return records;
        ::Sleep(10);
    }
}

namespace {
std::vector<std::wstring> PagesIn(const std::vector<Record>& opened) {
    std::vector<std::wstring> pages;
    // The editor's fake writes "opened" records too, with a file in field 2, so the name in field
    // 1 has to be checked before field 2 is taken as a page.
    for (const auto& record : opened)
        if (record[1] == L"browser") pages.push_back(record[2]);
    return pages;
}
}  // namespace

std::vector<std::wstring> OpenedPages(const std::wstring& logPath) { return PagesIn(RecordsOf(logPath, L"opened")); }

std::vector<std::wstring> WaitForOpenedPages(const std::wstring& logPath, std::size_t count, DWORD timeoutMs) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        auto pages = OpenedPages(logPath);
        if (pages.size() >= count || ::GetTickCount() - start >= timeoutMs) return pages;
        ::Sleep(10);
    }
}

namespace {

std::wstring Lower(std::wstring text) {
    for (auto& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

std::wstring EnvOr(const wchar_t* name, const wchar_t* otherwise) {
    wchar_t buffer[4096];
    // The call gives 0 for an unset and for an empty variable alike, so both yield `otherwise`.
    const DWORD n = ::GetEnvironmentVariableW(name, buffer, 4096);
    return n > 0 && n < 4096 ? std::wstring(buffer, n) : std::wstring(otherwise);
}

// Unix paths as Wine's Z: drive shows them.
std::wstring OnDriveZ(std::wstring unixPath) {
    std::replace(unixPath.begin(), unixPath.end(), L'/', L'\\');
    return L"Z:" + unixPath;
}

std::wstring ImagePath(HANDLE process) {
    wchar_t path[MAX_PATH];
    // Goes in as the buffer's size and comes back as the path's length, without the closing null.
    DWORD size = MAX_PATH;
    return ::QueryFullProcessImageNameW(process, 0, path, &size) ? std::wstring(path, size) : std::wstring();
}

std::vector<DWORD> ProcessIds() {
    std::vector<DWORD> ids;
    tolvaro::win32::UniqueHandle snapshot{::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)};
    if (!snapshot) return ids;
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the size is set beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more; more = ::Process32NextW(snapshot.get(), &entry))
        ids.push_back(entry.th32ProcessID);
    return ids;
}

}  // namespace

tolvaro::win32::UniqueHandle StartInLocale(const std::wstring& exePath, const std::wstring& commandLine,
                                           const std::wstring& locale, DWORD* processId) {
    // LC_ALL outranks LANG and the single LC_ variables, so an inherited one cannot win over the
    // locale asked for.
    return StartWithUnixVariables(exePath, commandLine, {L"LANG=" + locale, L"LC_ALL=" + locale}, processId);
}

// Starts the program through Unix env and then finds it as a new process with the wanted image
// path. The first match is taken, so nothing else may start the same file meanwhile. An empty
// handle means that the start failed or no such process showed within 20 seconds.
tolvaro::win32::UniqueHandle StartWithUnixVariables(const std::wstring& exePath, const std::wstring& commandLine,
                                                    const std::vector<std::wstring>& variables, DWORD* processId) {
    wchar_t full[MAX_PATH];
    const DWORD n = ::GetFullPathNameW(exePath.c_str(), MAX_PATH, full, nullptr);
    // Made absolute and lower case, because ImagePath gives a full path and the two are compared
    // as plain text.
    const std::wstring wanted = Lower(n > 0 && n < MAX_PATH ? std::wstring(full, n) : exePath);
    // Listed before the start, so that a copy already running is not taken for the new one; sorted
    // for the binary search below.
    std::vector<DWORD> before = ProcessIds();
    std::sort(before.begin(), before.end());

    const std::wstring overrides = EnvOr(L"WINEDLLOVERRIDES", L"");
    std::wstring line = L"/usr/bin/env";
    // Variables go in unquoted, so their values must hold no blanks. A locale start gives:
    // /usr/bin/env LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 "/usr/bin/wine" and then the command line.
    for (const auto& variable : variables) line += L" " + variable;
    if (!overrides.empty()) line += L" \"WINEDLLOVERRIDES=" + overrides + L"\"";
    line += L" \"" + EnvOr(L"WINELOADER", L"/usr/bin/wine") + L"\" " + commandLine;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // A Unix program: Wine gives back no process, only success.
    if (!::CreateProcessW(OnDriveZ(L"/usr/bin/env").c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &info))
        return {};
    if (info.hThread) ::CloseHandle(info.hThread);
    if (info.hProcess) ::CloseHandle(info.hProcess);

    for (DWORD started = ::GetTickCount(); ::GetTickCount() - started < 20000; ::Sleep(10)) {
        for (DWORD id : ProcessIds()) {
            if (std::binary_search(before.begin(), before.end(), id)) continue;
            tolvaro::win32::UniqueHandle process{::OpenProcess(PROCESS_ALL_ACCESS, FALSE, id)};
            // A process that cannot be opened or has no readable path yet is not ruled out: the
            // next round looks at it again.
            if (!process || Lower(ImagePath(process.get())) != wanted) continue;
            if (processId) *processId = id;
            return process;
        }
    }
    return {};
}

bool MovePointerAway() {
    for (DWORD start = ::GetTickCount(); ::GetTickCount() - start < 5000; ::Sleep(20)) {
        POINT now;
        // Success is the position read back, not the call's word alone.
        if (::SetCursorPos(0, 0) && ::GetCursorPos(&now) && now.x == 0 && now.y == 0) return true;
    }
    return false;
}

std::optional<std::size_t> HandleCountOf(DWORD processId) {
    // Wine 8's server crashes answering the system's handle list while some
    // process of the session has no handle yet, as every new one has for a
    // moment: each value of the process's table is tried instead. Wine hands
    // out the lowest free value, so past the last handle come only misses.
    constexpr std::uintptr_t kMissesPastTheEnd = 1024;
    tolvaro::win32::UniqueHandle process{::OpenProcess(PROCESS_DUP_HANDLE, FALSE, processId)};
    if (!process) return std::nullopt;
    std::size_t count = 0;
    // Handle values are multiples of 4. Each hit resets the misses, so gaps of up to 1023 free
    // values are passed over; with the last handle at 400, the scan ends after trying 4496.
    for (std::uintptr_t value = 4, misses = 0; misses < kMissesPastTheEnd; value += 4) {
        HANDLE copy = nullptr;
        // Never DUPLICATE_CLOSE_SOURCE: the process keeps its handle.
        if (::DuplicateHandle(process.get(), reinterpret_cast<HANDLE>(value), ::GetCurrentProcess(), &copy, 0,
                              FALSE, DUPLICATE_SAME_ACCESS)) {
            ::CloseHandle(copy);
            ++count;
            misses = 0;
        } else {
            ++misses;
        }
    }
    return count;
}

std::vector<BYTE> VersionBlockOf(const std::wstring& path) {
    DWORD ignored = 0;
    std::vector<BYTE> block(::GetFileVersionInfoSizeW(path.c_str(), &ignored));
    // Emptiness is tested first, so the read is not tried without a buffer. A failed read clears
    // the block, and callers see one sign, an empty block, for both cases.
    if (block.empty() || !::GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()))
        block.clear();
    return block;
}

tolvaro::ProductIdentity ReadProductIdentity(const std::wstring& path) {
    return tolvaro::win32::IdentityFromVersionBlock(VersionBlockOf(path), path);
}

}  // namespace rig
