#pragma once
#include <windows.h>

#include <string_view>

#include "ui/message_box.h"

namespace tolvaro::ui {

// Modal message boxes owned by `owner`, with the application title: a
// question, true for Yes; and a box of any other kind, once the user closes it.
bool Ask(HWND owner, std::wstring_view question);
void Tell(HWND owner, BoxKind kind, std::wstring_view message);

}  // namespace tolvaro::ui
