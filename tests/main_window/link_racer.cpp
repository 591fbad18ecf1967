// Makes a name a hard link to another file, again and again, as a program
// beside Tolvaro could while a programme runs:
//   link_racer <name> <file> <event>
// Each round links the name to the file where the name is free, or puts such
// a link in place of what stands there; it sets "<event>-ready" once a link
// first stood at the name, stops when <event> is set, and exits with the
// number of links it placed.
#include <windows.h>

#include <string>

int wmain(int argc, wchar_t** argv) {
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
