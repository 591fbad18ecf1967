#pragma once
// The program's top-level windows: at most one instance of each, and the
// process lives while at least one of them is open.
#include <windows.h>

namespace tolvaro::ui {

class DesignedWindow;

// The one instance of a kind of window, for the life of the process.
template <class W>
W& TheWindow() {
    static W window;
    return window;
}

// Creates and loads it when closed, brings it forward when open.
template <class W>
void ShowWindowOnce() {
    TheWindow<W>().Show();
}

void WindowOpened(DesignedWindow& window);
void WindowClosed(DesignedWindow& window);  // posts the quit when it was the last
int OpenWindowCount();

// The keys of the windows (Enter, Esc, Tab, then the dialog keys) for one
// message; true when it has been used and is not to be dispatched.
bool TranslateWindowKeys(MSG& message);
// Returns at once when no window was opened.
int RunMessageLoop();

}  // namespace tolvaro::ui
