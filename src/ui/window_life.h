#pragma once
// Which life-cycle messages a window of the kit takes. Windows sends
// WM_NCCREATE and WM_CREATE only inside the CreateWindowExW that makes the
// window, and WM_DESTROY and WM_NCDESTROY only inside a DestroyWindow, on the
// window's own thread. The kit makes every window of its own and destroys
// it in one place (or lets DefWindowProc do so at WM_CLOSE, or destroys its
// parent), and marks each such call with a scope. Outside one, such a message
// comes from elsewhere (sent by another program or thread, or posted) and is
// ignored and traced. Inside one, a message sent from another thread while
// the scope was not itself taken in such a send is ignored too.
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

    // The object whose creation the kit is in now (the innermost), or null.
    static void* Creation();
    // Whether `message` to the window of `object` may be taken: any message but
    // WM_CREATE, WM_DESTROY and WM_NCDESTROY; those only inside the scope of
    // the window's creation, or (the last two) of a destruction.
    static bool IsOwnLifeMessage(UINT message, const void* object);
};

void TraceIgnoredMessage(UINT message) noexcept;
// An exception stopped at the edge to Windows, by where it was stopped.
void TraceCaughtException(const wchar_t* where, UINT message) noexcept;

}  // namespace tolvaro::ui
