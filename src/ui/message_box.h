#pragma once
// The program's message boxes: every one carries the application title.
#include <windows.h>

#include <string_view>

namespace tolvaro::ui {

inline constexpr std::wstring_view kApplicationTitle = L"ZELQ - Tolvaro";

enum class BoxKind {
    Question,      // information icon, Yes and No; only Yes counts as consent
    Report,        // exclamation icon, OK
    Information,   // information icon, OK
    Error,         // critical icon, OK
    Confirmation,  // no icon, OK
};

// Modal boxes owned by `owner`: a question, true for Yes; and a box of any
// other kind, once the user closes it.
bool Ask(HWND owner, std::wstring_view question);
void Tell(HWND owner, BoxKind kind, std::wstring_view message);

}  // namespace tolvaro::ui
