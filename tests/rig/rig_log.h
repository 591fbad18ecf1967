/*
 * Turns events into lines of a UTF-8 text log and back into records that tests can compare.
 * AppendRecord stamps the fields with Now, joins them with tabs and adds the line under a named
 * mutex. ReadRecords takes the whole file through ReadFileBytes and splits it at newlines and
 * tabs. Nothing is escaped, so a field must hold no tab or newline. Failures are not reported: a
 * write may be dropped, and an unreadable file looks like an empty one.
 */
#pragma once
// One record per line: a precise time stamp and tab-separated fields, appended
// with a single write so that processes can share a log.
#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#define TOLVARO_SNAPSHOT_END "TOLVARO-SNAPSHOT-END"
// The line the fake netsh writes into the log it is given.
#define TOLVARO_NETSH_LOG_LINE "TOLVARO-NETSH-LOG Resetting Interface, OK!"

namespace rig {

// The time is kept apart, so index 0 is the first field after it. An index past the end gives an
// empty string, which lets a test compare short records without a size check.
struct Record {
    unsigned long long time = 0;  // 100 ns units
    std::vector<std::wstring> fields;
    const std::wstring& operator[](std::size_t i) const {
        static const std::wstring none;
        return i < fields.size() ? fields[i] : none;
    }
};

inline unsigned long long Now() {
    FILETIME ft;
    ::GetSystemTimePreciseAsFileTime(&ft);
    // Widened before the shift, as shifting a 32-bit value by 32 is undefined. High 1 and low 5
    // give 4294967301.
    return (static_cast<unsigned long long>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

inline std::string ToUtf8(const std::wstring& text) {
    // The conversion call fails on a length of 0, so empty text returns early. The explicit length
    // keeps a terminator out of the count.
    if (text.empty()) return {};
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

inline std::wstring FromUtf8(const std::string& text) {
    if (text.empty()) return {};
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

inline void AppendRecord(const std::wstring& logPath, std::initializer_list<std::wstring> fields) {
    if (logPath.empty()) return;
    // Stamped before waiting for the turn, so lines can stand in the file slightly out of time
    // order.
    std::wstring line = std::to_wstring(Now());
    for (const auto& field : fields) line += L'\t' + field;
    const std::string bytes = ToUtf8(line) + "\n";
    // Appends from processes running side by side (the editor is not waited for)
    // can overwrite each other under Wine: take turns.
    HANDLE turn = ::CreateMutexW(nullptr, FALSE, L"Local\\tolvaro-rig-log");
    if (turn) ::WaitForSingleObject(turn, 5000);
    // Gives the mutex back on both ways out, the return after a write and the end of the retries.
    struct Release {
        HANDLE h;
        ~Release() {
            if (h) {
                ::ReleaseMutex(h);
                ::CloseHandle(h);
            }
        }
    } release{turn};
    // Retries for about half a second while the file cannot be opened, then drops the record.
    for (int attempt = 0; attempt < 50; ++attempt) {
        HANDLE file = ::CreateFileW(logPath.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
            ::CloseHandle(file);
            return;
        }
        ::Sleep(10);
    }
}

inline std::string ReadFileBytes(const std::wstring& path) {
    std::string bytes;
    // Sharing for writing lets this open succeed while a writer still has the log open.
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    char buffer[4096];
    DWORD n = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &n, nullptr) && n > 0) bytes.append(buffer, n);
    ::CloseHandle(file);
    return bytes;
}

inline std::vector<Record> ReadRecords(const std::wstring& logPath) {
    std::vector<Record> records;
    const std::string bytes = ReadFileBytes(logPath);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        // A last line without a newline still counts.
        if (end == std::string::npos) end = bytes.size();
        const std::wstring line = FromUtf8(bytes.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty()) continue;
        Record record;
        std::size_t start = 0;
        bool first = true;
        // "12\tstop\tNetman" gives time 12 and the fields "stop" and "Netman". A line that starts
        // with no number gets time 0.
        for (;;) {
            const std::size_t tab = line.find(L'\t', start);
            const std::wstring field = line.substr(start, tab == std::wstring::npos ? std::wstring::npos : tab - start);
            if (first) record.time = std::wcstoull(field.c_str(), nullptr, 10);
            else record.fields.push_back(field);
            first = false;
            if (tab == std::wstring::npos) break;
            start = tab + 1;
        }
        records.push_back(std::move(record));
    }
    return records;
}

// False for a missing file too, so it can be polled before the file exists.
inline bool FileHasSnapshot(const std::wstring& path) {
    return ReadFileBytes(path).find(TOLVARO_SNAPSHOT_END) != std::string::npos;
}

}  // namespace rig
