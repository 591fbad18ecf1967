#pragma once
// The program's message boxes: every one carries the application title.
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

}  // namespace tolvaro::ui
