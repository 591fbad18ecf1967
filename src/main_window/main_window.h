#pragma once
#include <cstdint>

namespace tolvaro::main_window {

// Creates, loads and shows NET_TWEAK, or brings it forward when it is open.
void ShowNetTweak();
// The same, with the programmes' wait for the settings snapshot bounded by
// that many milliseconds instead of the engine's own bound (for the tests).
void ShowNetTweak(std::uint32_t snapshotTimeoutMs);

}  // namespace tolvaro::main_window
