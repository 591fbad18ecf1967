// Stands in for a network tool (netsh, ipconfig, nbtstat, ...), the editor,
// wineboot and the web browser. It records how it was started and under which
// user locale, and behaves as the test asks
// through variables inherited from the process that started it:
//   TOLVARO_RIG_LOG         file to append the record to; without it (a
//                           program started by the desktop's shell, which
//                           has the session's environment) the shared
//                           TOLVARO_RIG_DIR\\logs\\desktop-shell.log
//   TOLVARO_FAKE_SLEEP_MS   how long to run
//   TOLVARO_FAKE_FAIL       exit 7 when the command line contains this text
//   TOLVARO_FAKE_PROBE_HWND probe that window for hangs while running
//   TOLVARO_FAKE_INHERIT    "<handle> <file name>": record whether that handle
//                           of the starter's, open on that file, came along
//   TOLVARO_FAKE_SNAPSHOT   for "ipconfig /all": "none" writes nothing, a number
//                           of milliseconds waits that long before writing
//   TOLVARO_FAKE_HOLD       "<text> <event name>": when the command line contains
//                           the text, run until that event is set (at most a minute)
// As netsh, it writes a line into the log its command line ends with (a quoted
// "...log" path), opened as a tool opens its log, and records how that went.
// The start record also names the system folder the copy was placed in:
// prepare_prefix.sh writes it into kPlacedIn of each copy.
#include <windows.h>

#include <string>

#include "rig/rig_log.h"
#include "rig/rig_paths.h"

namespace {

// "TOLVARO-FAKE-FOLDER:" and eight characters, as the copy left the build or as
// prepare_prefix.sh stamped it; volatile, so that it is read from the image.
volatile const char kPlacedIn[] = "TOLVARO-FAKE-FOLDER:--------";

std::wstring PlacedIn() {
    std::wstring folder;
    for (std::size_t i = sizeof "TOLVARO-FAKE-FOLDER:" - 1; i + 1 < sizeof kPlacedIn; ++i)
        folder += static_cast<wchar_t>(kPlacedIn[i]);
    return folder;
}

std::wstring Env(const wchar_t* name) {
    wchar_t buffer[1024];
    const DWORD n = ::GetEnvironmentVariableW(name, buffer, 1024);
    return n > 0 && n < 1024 ? std::wstring(buffer, n) : std::wstring();
}

std::wstring OwnPath() {
    wchar_t path[MAX_PATH];
    const DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::wstring(path, n);
}

std::wstring OwnName() {
    std::wstring name = OwnPath();
    name = name.substr(name.find_last_of(L"\\/") + 1);
    name = name.substr(0, name.find_last_of(L'.'));
    for (auto& c : name) c = static_cast<wchar_t>(::towlower(c));
    return name;
}

// The argument after the program name, without its quotes.
std::wstring FirstArgument(const std::wstring& line) {
    std::size_t i = 0;
    if (!line.empty() && line[0] == L'"') i = line.find(L'"', 1) + 1;
    else i = line.find(L' ');
    if (i == std::wstring::npos || i == 0) return {};
    std::wstring rest = line.substr(i);
    const auto first = rest.find_first_not_of(L' ');
    if (first == std::wstring::npos) return {};
    rest = rest.substr(first);
    if (!rest.empty() && rest[0] == L'"') rest = rest.substr(1, rest.find(L'"', 1) - 1);
    return rest;
}

// What a standard handle is: "none", "disk", "char", "pipe" or "other".
std::wstring HandleKind(DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return L"none";
    switch (::GetFileType(handle)) {
        case FILE_TYPE_DISK: return L"disk";
        case FILE_TYPE_CHAR: return L"char";
        case FILE_TYPE_PIPE: return L"pipe";
        default: return L"other";
    }
}

void PrintSnapshot(const std::wstring& log) {
    rig::AppendRecord(log, {L"stdio", L"ipconfig", HandleKind(STD_INPUT_HANDLE), HandleKind(STD_OUTPUT_HANDLE),
                            HandleKind(STD_ERROR_HANDLE)});
    const std::wstring how = Env(L"TOLVARO_FAKE_SNAPSHOT");
    if (how == L"none") return;
    // Long enough for a launch that does not wait to be caught out, or as long as the test asks.
    ::Sleep(how.empty() ? 300 : std::wcstoul(how.c_str(), nullptr, 10));
    const char text[] =
        "\r\nWindows IP Configuration\r\n\r\n   Host Name . . . . . . . . . . . . : RIG\r\n"
        "   IPv4 Address. . . . . . . . . . . : 192.0.2.10\r\n" TOLVARO_SNAPSHOT_END "\r\n";
    DWORD written = 0;
    ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), text, sizeof text - 1, &written, nullptr);
}

// The log a netsh command line ends with: its last argument, quoted, ending in ".log".
std::wstring NetshLog(const std::wstring& line) {
    if (line.size() < 2 || line.back() != L'"') return {};
    const auto open = line.rfind(L'"', line.size() - 2);
    if (open == std::wstring::npos) return {};
    std::wstring path = line.substr(open + 1, line.size() - open - 2);
    const bool isLog = path.size() > 4 && ::lstrcmpiW(path.c_str() + path.size() - 4, L".log") == 0;
    return isLog ? path : std::wstring();
}

// Appended, sharing only reading with others, as a tool opens the log it is given.
void WriteNetshLog(const std::wstring& log, const std::wstring& file) {
    HANDLE out = ::CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) {
        rig::AppendRecord(log, {L"log", L"netsh", file, L"error " + std::to_wstring(::GetLastError())});
        return;
    }
    ::SetFilePointer(out, 0, nullptr, FILE_END);
    const char text[] = TOLVARO_NETSH_LOG_LINE "\r\n";
    DWORD written = 0;
    const bool ok = ::WriteFile(out, text, sizeof text - 1, &written, nullptr) && written == sizeof text - 1;
    ::CloseHandle(out);
    rig::AppendRecord(log, {L"log", L"netsh", file, ok ? L"written" : L"error " + std::to_wstring(::GetLastError())});
}

}  // namespace

int wmain() {
    const std::wstring name = OwnName();
    const std::wstring line = ::GetCommandLineW();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    ::GetStartupInfoW(&startup);
    wchar_t cwd[MAX_PATH] = L"";
    ::GetCurrentDirectoryW(MAX_PATH, cwd);
    std::wstring log = Env(L"TOLVARO_RIG_LOG");
    if (log.empty()) log = TOLVARO_RIG_DIR L"\\logs\\desktop-shell.log";
    const bool hidden = (startup.dwFlags & STARTF_USESHOWWINDOW) && startup.wShowWindow == SW_HIDE;

    rig::AppendRecord(log, {L"start", name, hidden ? L"hidden" : L"shown", cwd, line, OwnPath(), PlacedIn()});
    wchar_t locale[LOCALE_NAME_MAX_LENGTH] = L"", dateSeparator[8] = L"";
    ::GetUserDefaultLocaleName(locale, LOCALE_NAME_MAX_LENGTH);
    ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDATE, dateSeparator, 8);
    rig::AppendRecord(log, {L"locale", name, locale, dateSeparator});

    if (const std::wstring inherit = Env(L"TOLVARO_FAKE_INHERIT"); !inherit.empty()) {
        const auto handle = reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(std::wcstoull(inherit.c_str(), nullptr, 10)));
        const std::wstring file = inherit.substr(inherit.find(L' ') + 1);
        wchar_t path[MAX_PATH] = L"";
        const DWORD n = ::GetFinalPathNameByHandleW(handle, path, MAX_PATH, 0);
        // The same number may name a handle of this process's own: only the file tells.
        const std::wstring held = n > 0 && n < MAX_PATH ? std::wstring(path, n) : std::wstring();
        const bool inherited = held.size() >= file.size() && held.compare(held.size() - file.size(), file.size(), file) == 0;
        rig::AppendRecord(log, {L"handle", name, inherited ? L"inherited" : L"not inherited"});
    }
    if (name == L"ipconfig" && line.find(L"/all") != std::wstring::npos) PrintSnapshot(log);
    if (name == L"netsh") {
        if (const std::wstring file = NetshLog(line); !file.empty()) WriteNetshLog(log, file);
    }
    if (name == L"browser") rig::AppendRecord(log, {L"opened", name, FirstArgument(line)});
    if (name == L"notepad") {
        const std::wstring file = FirstArgument(line);
        rig::AppendRecord(log, {L"opened", name, file, rig::FileHasSnapshot(file) ? L"complete" : L"incomplete"});
    }

    if (const std::wstring hold = Env(L"TOLVARO_FAKE_HOLD"); !hold.empty()) {
        const std::size_t blank = hold.find(L' ');
        if (blank != std::wstring::npos && line.find(hold.substr(0, blank)) != std::wstring::npos) {
            HANDLE release = ::OpenEventW(SYNCHRONIZE, FALSE, hold.substr(blank + 1).c_str());
            if (release) {
                ::WaitForSingleObject(release, 60000);
                ::CloseHandle(release);
            }
        }
    }

    const std::wstring sleepText = Env(L"TOLVARO_FAKE_SLEEP_MS");
    const DWORD sleepMs = sleepText.empty() ? 0 : std::wcstoul(sleepText.c_str(), nullptr, 10);
    const std::wstring probe = Env(L"TOLVARO_FAKE_PROBE_HWND");
    if (!probe.empty()) {
        const HWND target = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::wcstoull(probe.c_str(), nullptr, 10)));
        const DWORD start = ::GetTickCount();
        int answered = 0, asked = 0;
        while (::GetTickCount() - start < sleepMs) {
            DWORD_PTR result = 0;
            ++asked;
            if (::SendMessageTimeoutW(target, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 100, &result)) ++answered;
            ::Sleep(50);
        }
        rig::AppendRecord(log, {L"probe", name, std::to_wstring(answered), std::to_wstring(asked)});
    } else if (sleepMs > 0) {
        ::Sleep(sleepMs);
    }

    const std::wstring fail = Env(L"TOLVARO_FAKE_FAIL");
    const int code = !fail.empty() && line.find(fail) != std::wstring::npos ? 7 : 0;
    rig::AppendRecord(log, {L"end", name, std::to_wstring(code), L"", line});
    return code;
}
