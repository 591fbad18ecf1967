#pragma once
// How a test makes the rig's test service misbehave (see test_service.cpp).
#include <string>

namespace rig {

// Set by the test when a service started with --lingers may end its stop.
inline std::wstring LingerEventName(const std::wstring& service) {
    return L"Global\\tolvaro-rig-may-stop-" + service;
}

}  // namespace rig
