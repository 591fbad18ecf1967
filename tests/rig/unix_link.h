#pragma once
// Links as a program of the user's makes them under Wine. Wine 8 answers
// CreateSymbolicLinkW without making anything, but shows a Unix symbolic link
// as Windows shows one: a folder link has the reparse-point attribute, and a
// file or folder opened through it is the one it points to. A Windows process
// can start a Unix program by its path on drive Z:, which is the Unix root.
#include <windows.h>

#include <string>

#include "platform/win32/unique_handle.h"

namespace rig {

// The Unix path Wine maps a Windows path to; empty when Wine cannot say.
inline std::string UnixPathOf(const std::wstring& path) {
    using Fn = char*(__cdecl*)(const wchar_t*);
    const auto call = reinterpret_cast<Fn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    char* unix = call ? call(path.c_str()) : nullptr;
    if (!unix) return {};
    std::string text(unix);
    ::HeapFree(::GetProcessHeap(), 0, unix);
    return text;
}

// Starts the Unix program by its path with its arguments. Wine gives no
// handle that can be waited on: the caller waits for what it does.
inline bool StartUnix(const wchar_t* program, const std::wstring& arguments) {
    std::wstring line = std::wstring(program) + L" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!::CreateProcessW(program, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return false;
    tolvaro::win32::UniqueHandle process{info.hProcess}, thread{info.hThread};
    return true;
}

// Where a name leads when opened: its final path, empty when it cannot be opened.
inline std::wstring LeadsTo(const std::wstring& path) {
    tolvaro::win32::UniqueHandle file{::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    wchar_t final[MAX_PATH] = L"";
    if (!file || !::GetFinalPathNameByHandleW(file.get(), final, MAX_PATH, 0)) return {};
    return final;
}

inline std::wstring QuotedUnix(const std::wstring& path) {
    const std::string unix = UnixPathOf(path);
    return L"\"" + std::wstring(unix.begin(), unix.end()) + L"\"";
}

// A symbolic link at `link` to `target` (a file or a folder), replacing what
// stands at `link` when that is a link or a file; true when it is there.
inline bool MakeUnixLink(const std::wstring& target, const std::wstring& link) {
    const std::wstring leads = LeadsTo(target);
    if (leads.empty() || !StartUnix(L"Z:\\bin\\ln", L"-s -f -n " + QuotedUnix(target) + L" " + QuotedUnix(link)))
        return false;
    // Until the link leads there; ln does that at once, or never.
    for (int waited = 0; waited < 10000; waited += 10, ::Sleep(10))
        if (LeadsTo(link) == leads) return true;
    return false;
}

// Whether a folder lists the name: a link whose target is gone is still listed.
inline bool Listed(const std::wstring& path) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    ::FindClose(search);
    return true;
}

// Removes a Unix link by its name, never what it leads to (which Wine's own
// removal of the name would take); true when the name is gone.
inline bool RemoveUnixName(const std::wstring& link) {
    if (!StartUnix(L"Z:\\bin\\rm", L"-f " + QuotedUnix(link))) return false;
    for (int waited = 0; waited < 10000; waited += 10, ::Sleep(10))
        if (!Listed(link)) return true;
    return false;
}

}  // namespace rig
