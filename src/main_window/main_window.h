#pragma once

namespace tolvaro::main_window {

// Creates, loads and shows NET_TWEAK, or brings it forward when it is open.
void ShowNetTweak();

}  // namespace tolvaro::main_window
