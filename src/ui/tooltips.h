#pragma once
// A window's tips: one tooltip window for all its controls, made with the
// first tip and destroyed with the window that owns it.
#include <windows.h>

#include <string_view>

namespace tolvaro::ui {

class Tooltips {
public:
    // The control of `owner` shows `text` as its tip: added, or its text changed.
    void Set(HWND owner, HWND control, std::wstring_view text);
    // The pointer's message to a control, told to the tip (none before the first).
    void Relay(HWND control, UINT message, WPARAM wParam, LPARAM lParam) const;
    // The owner is being destroyed, and the tooltip window with it.
    void Forget() { window_ = nullptr; }

private:
    HWND window_ = nullptr;
};

}  // namespace tolvaro::ui
