// A real service for the rig: registered under names from the service lists,
// it records each start and stop it receives.
#include <windows.h>

#include <string>

#include "rig/rig_log.h"
#include "rig/rig_paths.h"

namespace {

// ServiceMain fills these before it reports that it runs; Handler uses them when a stop arrives.
SERVICE_STATUS_HANDLE statusHandle = nullptr;
SERVICE_STATUS status{};
HANDLE stopEvent = nullptr;
std::wstring serviceName;

const std::wstring& LogPath() {
    static const std::wstring path = std::wstring(TOLVARO_RIG_DIR) + L"\\services.log";
    return path;
}

void Report(DWORD state) {
    status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    status.dwCurrentState = state;
    // A stop is accepted just while running, so none is delivered once stopping has begun.
    status.dwControlsAccepted = state == SERVICE_RUNNING ? SERVICE_ACCEPT_STOP : 0;
    ::SetServiceStatus(statusHandle, &status);
}

DWORD WINAPI Handler(DWORD control, DWORD, void*, void*) {
    if (control == SERVICE_CONTROL_STOP) {
        // Written before the event is set, since the event lets ServiceMain finish and the process
        // may then end.
        rig::AppendRecord(LogPath(), {L"stop", serviceName});
        Report(SERVICE_STOP_PENDING);
        ::SetEvent(stopEvent);
        return NO_ERROR;
    }
    return control == SERVICE_CONTROL_INTERROGATE ? NO_ERROR : ERROR_CALL_NOT_IMPLEMENTED;
}

void WINAPI ServiceMain(DWORD argc, wchar_t** argv) {
    // The first argument is the name the service was started under, so one program can log for
    // several registrations.
    serviceName = argc > 0 ? argv[0] : L"?";
    statusHandle = ::RegisterServiceCtrlHandlerExW(serviceName.c_str(), Handler, nullptr);
    stopEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    rig::AppendRecord(LogPath(), {L"start", serviceName});
    // Reported after the event exists, because from here on a stop may come and Handler sets that
    // event.
    Report(SERVICE_RUNNING);
    ::WaitForSingleObject(stopEvent, INFINITE);
    Report(SERVICE_STOPPED);
}

}  // namespace

int wmain() {
    wchar_t empty[] = L"";
    // For a service with a process of its own the table's name is ignored but must not be null;
    // the null pair ends the table.
    SERVICE_TABLE_ENTRYW table[] = {{empty, ServiceMain}, {nullptr, nullptr}};
    return ::StartServiceCtrlDispatcherW(table) ? 0 : 1;
}
