#pragma once
// How a test makes the rig's test service misbehave (see test_service.cpp).
#include <string>

namespace rig {

// Set by the test when a service started with --lingers may end its stop, or
// one started with --stays-starting may report that it runs.
inline std::wstring LingerEventName(const std::wstring& service) {
    return L"Global\\tolvaro-rig-may-stop-" + service;
}

// How long a service started with --blocks-control takes to answer a stop:
// longer than Windows' service control waits for an answer.
inline constexpr unsigned long kBlockedControlMs = 15000;

}  // namespace rig
