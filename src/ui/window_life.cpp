#include "ui/window_life.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/win32/debug_log.h"
#include "platform/win32/product_identity_win32.h"

namespace tolvaro::ui {
namespace {

// The one GUI thread's: what the kit is creating or destroying now, and
// whether it went into that inside another thread's send. A scope keeps
// what stood before it and puts it back.
struct Life {
    void* creating = nullptr;
    int destroying = 0;
    bool inForeignSend = false;
};
Life life;

bool InForeignSend() { return ::InSendMessage() != FALSE; }

bool IsLifeMessage(UINT message) {
    return message == WM_NCCREATE || message == WM_CREATE || message == WM_DESTROY || message == WM_NCDESTROY;
}

// "0x0082", as the message is named in the headers.
std::wstring MessageNumber(UINT message) {
    wchar_t number[16];
    std::swprintf(number, 16, L"0x%04X", message);
    return number;
}

}  // namespace

LifeScope::LifeScope(Kind kind, void* object)
    : creating_(life.creating), destroying_(life.destroying), inForeignSend_(life.inForeignSend) {
    if (kind == Creating) life.creating = object;
    else ++life.destroying;
    life.inForeignSend = InForeignSend();
}

LifeScope::~LifeScope() { life = {creating_, destroying_, inForeignSend_}; }

void* LifeScope::Creation() { return life.creating; }

bool LifeScope::IsOwnLifeMessage(UINT message, const void* object) {
    if (message == WM_NCCREATE || !IsLifeMessage(message)) return true;  // WM_NCCREATE: the kit binds it
    if (life.inForeignSend != InForeignSend()) return false;
    if (object && life.creating == object) return true;  // also a creation that fails
    return message != WM_CREATE && life.destroying > 0;
}

bool LifeScope::IsOwnControlLifeMessage(UINT message) {
    if (message == WM_CLOSE) return false;  // Windows' answer would destroy it: it closes with its window
    if (!IsLifeMessage(message)) return true;
    return message != WM_NCCREATE && message != WM_CREATE && life.destroying > 0 &&
           life.inForeignSend == InForeignSend();
}

HWND CreateKitWindow(void* object, const wchar_t* className, WNDPROC procedure, UINT classStyle, DWORD exStyle,
                     DWORD style, const wchar_t* caption, int x, int y, int width, int height, HWND parent,
                     HMENU menuOrId) {
    static std::vector<std::wstring> registered;  // a failed registration is not tried again either
    if (std::find(registered.begin(), registered.end(), className) == registered.end()) {
        registered.emplace_back(className);
        WNDCLASSEXW wc{sizeof wc};
        wc.style = classStyle;
        wc.lpfnWndProc = procedure;
        wc.hInstance = win32::ModuleInstance();
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = className;
        if (!::RegisterClassExW(&wc)) TOLVARO_LOG_ERROR(L"RegisterClassExW " + std::wstring(className), ::GetLastError());
    }
    const LifeScope creating(LifeScope::Creating, object);
    const HWND made = ::CreateWindowExW(exStyle, className, caption, style, x, y, width, height, parent, menuOrId,
                                        win32::ModuleInstance(), object);
    if (!made) TOLVARO_LOG_ERROR(L"CreateWindowExW " + std::wstring(className), ::GetLastError());
    return made;
}

void TraceIgnoredMessage(UINT message) noexcept {
    try {
        TOLVARO_LOG_ERROR(L"message " + MessageNumber(message) + L" not of the window's own life, ignored",
                          ERROR_INVALID_MESSAGE);
    } catch (...) {
    }
}

void TraceCaughtException(const wchar_t* where, UINT message) noexcept {
    try {
        TOLVARO_LOG_ERROR(std::wstring(L"exception in the ") + where + L" at message " + MessageNumber(message),
                          ERROR_INTERNAL_ERROR);
    } catch (...) {
    }
}

}  // namespace tolvaro::ui
