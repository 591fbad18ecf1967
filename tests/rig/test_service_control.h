#pragma once
// How a test puts the rig's test service into one of its modes (see test_service.cpp).
#include <windows.h>

#include <string>

#include "platform/win32/unique_handle.h"
#include "rig/rig.h"
#include "rig/rig_paths.h"
#include "rig/test_service_modes.h"

namespace rig {

// The test service's command line, which the service started from now on gets: "" or " --dies 42".
inline bool RunTestServiceAs(const wchar_t* name, const std::wstring& arguments) {
    tolvaro::win32::UniqueService manager{::OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT)};
    tolvaro::win32::UniqueService service{::OpenServiceW(manager.get(), name, SERVICE_CHANGE_CONFIG)};
    const std::wstring path = std::wstring(TOLVARO_RIG_DIR) + L"\\test_service.exe" + arguments;
    return service && ::ChangeServiceConfigW(service.get(), SERVICE_NO_CHANGE, SERVICE_NO_CHANGE, SERVICE_NO_CHANGE,
                                             path.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// Stops the service unless it is stopped, waits, and starts it again.
inline bool RestartTestService(const wchar_t* name) {
    tolvaro::win32::UniqueService manager{::OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT)};
    tolvaro::win32::UniqueService service{::OpenServiceW(manager.get(), name, SERVICE_STOP)};
    SERVICE_STATUS status{};
    if (!service) return false;
    ::ControlService(service.get(), SERVICE_CONTROL_STOP, &status);
    return WaitForServiceState(name, SERVICE_STOPPED) && EnsureServiceRunning(name);
}

}  // namespace rig
