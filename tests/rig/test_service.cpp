// A real service for the rig: registered under names from the service lists,
// it records each start and stop it receives. Its command line can make it
// misbehave as failing services do:
//   --dies CODE  stops by itself right after it reported running, with CODE
//                as its own exit code (and records "died");
//   --dies-with-error CODE  the same with CODE as a plain Windows exit code;
//   --lingers    stays stop-pending after a stop until the event named by
//                LingerEventName(its name) is set;
//   --stays-starting  stays start-pending until the event named by
//                LingerEventName(its name) is set;
//   --blocks-control  its handler takes kBlockedControlMs to answer a stop
//                (and records "blocks" as it begins), as a hung service's does.
#include <windows.h>

#include <cwchar>
#include <string>

#include "rig/rig_log.h"
#include "rig/rig_paths.h"
#include "rig/test_service_modes.h"

namespace {

SERVICE_STATUS_HANDLE statusHandle = nullptr;
SERVICE_STATUS status{};
HANDLE stopEvent = nullptr;
std::wstring serviceName;
bool dies = false;
DWORD ownExitCode = 0;
DWORD windowsExitCode = NO_ERROR;
bool lingers = false;
bool blocksControl = false;
bool staysStarting = false;

const std::wstring& LogPath() {
    static const std::wstring path = std::wstring(TOLVARO_RIG_DIR) + L"\\services.log";
    return path;
}

void Report(DWORD state, DWORD ownCode = 0, DWORD windowsCode = NO_ERROR) {
    status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    status.dwCurrentState = state;
    status.dwControlsAccepted = state == SERVICE_RUNNING ? SERVICE_ACCEPT_STOP : 0;
    status.dwWin32ExitCode = ownCode != 0 ? ERROR_SERVICE_SPECIFIC_ERROR : windowsCode;
    status.dwServiceSpecificExitCode = ownCode;
    status.dwWaitHint = state == SERVICE_STOP_PENDING || state == SERVICE_START_PENDING ? 30000 : 0;
    ::SetServiceStatus(statusHandle, &status);
}

DWORD WINAPI Handler(DWORD control, DWORD, void*, void*) {
    if (control == SERVICE_CONTROL_STOP) {
        if (blocksControl) {
            rig::AppendRecord(LogPath(), {L"blocks", serviceName});
            ::Sleep(rig::kBlockedControlMs);
        }
        rig::AppendRecord(LogPath(), {L"stop", serviceName});
        Report(SERVICE_STOP_PENDING);
        ::SetEvent(stopEvent);
        return NO_ERROR;
    }
    return control == SERVICE_CONTROL_INTERROGATE ? NO_ERROR : ERROR_CALL_NOT_IMPLEMENTED;
}

void WINAPI ServiceMain(DWORD argc, wchar_t** argv) {
    serviceName = argc > 0 ? argv[0] : L"?";
    statusHandle = ::RegisterServiceCtrlHandlerExW(serviceName.c_str(), Handler, nullptr);
    stopEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // Made before it runs, so that the test's word to stop is kept for it.
    const HANDLE mayStop = lingers || staysStarting
                               ? ::CreateEventW(nullptr, TRUE, FALSE, rig::LingerEventName(serviceName).c_str())
                               : nullptr;
    rig::AppendRecord(LogPath(), {L"start", serviceName});
    if (staysStarting) {
        Report(SERVICE_START_PENDING);
        ::WaitForSingleObject(mayStop, 60000);
    }
    Report(SERVICE_RUNNING);
    if (dies) {
        rig::AppendRecord(LogPath(), {L"died", serviceName});
        Report(SERVICE_STOPPED, ownExitCode, windowsExitCode);
        return;
    }
    ::WaitForSingleObject(stopEvent, INFINITE);
    // Bounded, so that a test that failed half-way leaves no service stuck for good.
    if (lingers) ::WaitForSingleObject(mayStop, 60000);
    Report(SERVICE_STOPPED);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::wcscmp(argv[i], L"--dies") == 0 && i + 1 < argc) {
            dies = true;
            ownExitCode = std::wcstoul(argv[++i], nullptr, 10);
        } else if (std::wcscmp(argv[i], L"--dies-with-error") == 0 && i + 1 < argc) {
            dies = true;
            windowsExitCode = std::wcstoul(argv[++i], nullptr, 10);
        } else if (std::wcscmp(argv[i], L"--lingers") == 0) {
            lingers = true;
        } else if (std::wcscmp(argv[i], L"--blocks-control") == 0) {
            blocksControl = true;
        } else if (std::wcscmp(argv[i], L"--stays-starting") == 0) {
            staysStarting = true;
        }
    }
    wchar_t empty[] = L"";
    SERVICE_TABLE_ENTRYW table[] = {{empty, ServiceMain}, {nullptr, nullptr}};
    return ::StartServiceCtrlDispatcherW(table) ? 0 : 1;
}
