#pragma once

namespace tolvaro::shell {

void StartUp();
void ShowMainWindow();
void EnableCommonControls();

}  // namespace tolvaro::shell
