#pragma once
#include <windows.h>

#include <string_view>

#include "ui/message_box.h"

namespace tolvaro::ui {

// A modal message box of that kind with the application title; returns the button pressed.
int ShowMessageBox(HWND owner, BoxKind kind, std::wstring_view text);

}  // namespace tolvaro::ui
