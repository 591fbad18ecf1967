#pragma once
// A control that a window makes itself, for a design row of kind
// ControlKind::Custom. It handles its own messages and lays itself out; the
// kit gives it its place, and tells it of a new DPI before it moves it there.
#include <windows.h>

namespace tolvaro::ui {

class CustomControl {
public:
    virtual HWND Window() const = 0;
    // The window it stands in now has that DPI: fonts and layout to match.
    virtual void DpiChanged(int dpi) = 0;

protected:
    ~CustomControl() = default;
};

}  // namespace tolvaro::ui
