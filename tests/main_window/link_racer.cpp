// Makes a name a hard link to another file, again and again, as a program
// beside Tolvaro could while a programme runs:
//   link_racer <name> <file> <event>
// Each round links the name to the file where the name is free, or puts such
// a link in place of what stands there; it sets "<event>-ready" once a link
// first stood at the name, stops when <event> is set, and exits with the
// number of links it placed.
//   link_racer --moves <name> <file> <event> <marker>
// Once the file at the name holds the marker, moves a copy of the file over
// the name, again and again; it sets "<event>-ready" after its first try,
// stops when <event> is set, and exits with the number of moves that took.
#include <windows.h>

#include <string>

namespace {

bool Holds(const std::wstring& path, const std::string& marker) {
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    std::string bytes(1 << 16, '\0');
    DWORD read = 0;
    const BOOL ok = ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    ::CloseHandle(file);
    return ok && bytes.substr(0, read).find(marker) != std::string::npos;
}

int MoveOver(const std::wstring& name, const std::wstring& file, HANDLE stop, HANDLE ready, const std::string& marker) {
    const std::wstring side = name + L".racer";
    while (::WaitForSingleObject(stop, 0) == WAIT_TIMEOUT && !Holds(name, marker)) {
    }
    int moved = 0;
    for (bool first = true; ::WaitForSingleObject(stop, 0) == WAIT_TIMEOUT; first = false) {
        if (::CopyFileW(file.c_str(), side.c_str(), FALSE) &&
            ::MoveFileExW(side.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING))
            ++moved;
        if (first) ::SetEvent(ready);
    }
    ::DeleteFileW(side.c_str());
    return moved;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 6 && std::wstring(argv[1]) == L"--moves") {
        HANDLE stop = ::OpenEventW(SYNCHRONIZE, FALSE, argv[4]);
        HANDLE ready = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, (std::wstring(argv[4]) + L"-ready").c_str());
        if (!stop || !ready) return -1;
        const std::wstring marker = argv[5];
        return MoveOver(argv[2], argv[3], stop, ready, std::string(marker.begin(), marker.end()));
    }
    if (argc != 4) return -1;
    const std::wstring name = argv[1], file = argv[2], stopName = argv[3];
    const std::wstring side = name + L".racer";
    HANDLE stop = ::OpenEventW(SYNCHRONIZE, FALSE, stopName.c_str());
    HANDLE ready = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, (stopName + L"-ready").c_str());
    if (!stop || !ready) return -1;
    int placed = 0;
    while (::WaitForSingleObject(stop, 0) == WAIT_TIMEOUT) {
        bool linked = ::CreateHardLinkW(name.c_str(), file.c_str(), nullptr) != FALSE;
        if (!linked) {
            ::CreateHardLinkW(side.c_str(), file.c_str(), nullptr);
            linked = ::MoveFileExW(side.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
        }
        if (linked && placed++ == 0) ::SetEvent(ready);
    }
    ::DeleteFileW(side.c_str());
    return placed;
}
