#pragma once
// Which life-cycle messages a window of the kit, or a control it subclasses,
// takes. Windows sends WM_NCCREATE and WM_CREATE only inside the
// CreateWindowExW that makes the window, and WM_DESTROY and WM_NCDESTROY only
// inside a DestroyWindow, on the window's own thread. The kit makes every
// window of its own in one place and destroys it in one place, and marks
// each such call with a scope; outside one, such a message comes from
// elsewhere (sent by another program or thread, or posted) and is ignored
// and traced. Inside a scope only the kit's own code runs, which pumps no
// message (the windows are loaded after their creation and hear of their
// close before their destruction), so nothing posted is dispatched there;
// a message another thread sends in the meantime differs in InSendMessage
// from the scope, and is ignored too.
#include <windows.h>

namespace tolvaro::ui {

class LifeScope {
public:
    enum Kind { Creating, Destroying };
    // `object`: the window's object being created; none for a destruction.
    LifeScope(Kind kind, void* object);
    LifeScope(const LifeScope&) = delete;
    LifeScope& operator=(const LifeScope&) = delete;
    ~LifeScope();

    // The object whose creation the kit is in now, or null.
    static void* Creation();
    // Whether `message` to the window of `object` may be taken: any message but
    // WM_CREATE, WM_DESTROY and WM_NCDESTROY; those only inside the scope of
    // the window's creation, or (the last two) of a destruction.
    static bool IsOwnLifeMessage(UINT message, const void* object);
    // The same for a control the kit subclassed once it was made: its
    // destruction only, inside one of the kit's.
    static bool IsOwnControlLifeMessage(UINT message);

private:
    void* creating_;
    int destroying_;
    bool inForeignSend_;
};

// Creates a window of the kit's class `className` (registered once, with
// the arrow cursor and no background brush: the windows paint their own) in
// the scope of the creation of `object`.
HWND CreateKitWindow(void* object, const wchar_t* className, WNDPROC procedure, UINT classStyle, DWORD exStyle,
                     DWORD style, const wchar_t* caption, int x, int y, int width, int height, HWND parent,
                     HMENU menuOrId);

void TraceIgnoredMessage(UINT message) noexcept;
// An exception stopped at the edge to Windows, by where it was stopped.
void TraceCaughtException(const wchar_t* where, UINT message) noexcept;

// The one shape of the kit's edges to Windows (window and control
// procedures, a window's load, the accessible object's methods): the body,
// or, when it throws, the exception traced and false.
template <typename Body>
bool Guarded(const wchar_t* where, UINT message, Body body) noexcept {
    try {
        body();
        return true;
    } catch (...) {
        TraceCaughtException(where, message);
        return false;
    }
}

}  // namespace tolvaro::ui
