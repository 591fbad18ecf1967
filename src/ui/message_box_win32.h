#pragma once
#include <windows.h>

#include <string_view>

#include "ui/message_box.h"

namespace tolvaro::ui {

// A modal message box of that kind with the application title; returns the button pressed.
int ShowMessageBox(HWND owner, BoxKind kind, std::wstring_view text);

// Opens a web page in the default browser: no owner, the verb "open", shown
// normally. Whether it opened is not looked at: nothing is shown either way.
void OpenPage(std::wstring_view address);

}  // namespace tolvaro::ui
