// A small window with the kinds of controls the driver must reach: a button,
// a text box, and a picture inside a container with a pop-up menu. It records
// what it hears in TOLVARO_RIG_LOG.
#include <windows.h>

#include <string>

#include "rig/rig_log.h"

namespace {

// Turns the input that reaches a button, a nested picture and a pop-up menu into "input" records
// in the log. wWinMain reads the log path before it creates any window, since the window
// procedures write through Note. The picture notes its own mouse messages, while button clicks and
// menu choices reach TopProc as WM_COMMAND. Closing the top window posts the quit message that
// ends the loop.
std::wstring g_log;
HWND g_top = nullptr;

void Note(const std::wstring& what) { rig::AppendRecord(g_log, {L"input", what}); }

LRESULT CALLBACK PictureProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_LBUTTONDOWN: Note(L"left down"); return 0;
        case WM_LBUTTONUP: Note(L"left up"); return 0;
        case WM_RBUTTONDOWN: Note(L"right down"); return 0;
        case WM_RBUTTONUP: {
            // Noted before the menu opens, because TrackPopupMenu returns only when the menu has
            // closed.
            Note(L"right up");
            // The menu is tracked for g_top, so a choice goes to TopProc; closing it without
            // choosing sends no command.
            HMENU menu = ::CreatePopupMenu();
            ::AppendMenuW(menu, MF_STRING, 201, L"One");
            ::AppendMenuW(menu, MF_STRING, 202, L"Two");
            ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            ::AppendMenuW(menu, MF_STRING, 203, L"Three");
            // The coordinates are signed 16-bit values: 0xFFFE means -2, not 65534.
            POINT at{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
            ::ClientToScreen(hwnd, &at);
            ::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, g_top, nullptr);
            ::DestroyMenu(menu);
            return 0;
        }
    }
    return ::DefWindowProcW(hwnd, msg, wp, lp);
}

LRESULT CALLBACK TopProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_COMMAND:
            // The edit's notifications arrive here too, with ID 102, and are not noted.
            if (LOWORD(wp) == 101 && HIWORD(wp) == BN_CLICKED) Note(L"clicked");
            if (LOWORD(wp) >= 201 && LOWORD(wp) <= 203) Note(L"menu " + std::to_wstring(LOWORD(wp)));
            return 0;
        case WM_DESTROY: ::PostQuitMessage(0); return 0;
    }
    return ::DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    wchar_t log[MAX_PATH] = L"";
    ::GetEnvironmentVariableW(L"TOLVARO_RIG_LOG", log, MAX_PATH);
    g_log = log;
    WNDCLASSW top{};
    top.lpfnWndProc = TopProc;
    top.hInstance = instance;
    top.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    top.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    top.lpszClassName = L"RigInputTop";
    ::RegisterClassW(&top);
    WNDCLASSW box = top;
    box.lpfnWndProc = ::DefWindowProcW;
    box.lpszClassName = L"RigBox";
    ::RegisterClassW(&box);
    WNDCLASSW picture = top;
    picture.lpfnWndProc = PictureProc;
    picture.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    picture.lpszClassName = L"RigPicture";
    ::RegisterClassW(&picture);

    // Created without WS_VISIBLE, and shown only once its children exist.
    g_top = ::CreateWindowExW(0, L"RigInputTop", L"Rig Input", WS_OVERLAPPEDWINDOW, 100, 100, 400, 300, nullptr,
                              nullptr, instance, nullptr);
    const auto child = [&](const wchar_t* cls, const wchar_t* text, DWORD style, int x, int y, int w, int h, int id,
                           HWND parent) {
        // For a child window the menu argument carries the control ID.
        return ::CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    };
    child(L"Button", L"Press", WS_TABSTOP | BS_PUSHBUTTON, 10, 10, 100, 30, 101, g_top);
    child(L"Edit", L"", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 10, 50, 150, 24, 102, g_top);
    HWND container = child(L"RigBox", L"", WS_CLIPCHILDREN, 10, 90, 220, 140, 103, g_top);
    child(L"Static", L"Nested label", 0, 5, 5, 120, 20, 104, container);
    // Placed relative to the container: 5, 30 here is 15, 120 in the top window's client area.
    child(L"RigPicture", L"", 0, 5, 30, 120, 80, 105, container);
    ::ShowWindow(g_top, SW_SHOWNORMAL);

    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Moves the focus on Tab and dispatches what it handles itself, so such a message must not
        // be dispatched again.
        if (::IsDialogMessageW(g_top, &msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}
