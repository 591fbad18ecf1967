#include "ui/window_life.h"

#include <cwchar>
#include <string>
#include <vector>

#include "platform/win32/debug_log.h"

namespace tolvaro::ui {
namespace {

struct Scope {
    LifeScope::Kind kind;
    void* object;
    bool inForeignSend;  // taken while handling a message another thread sent
};

// The one GUI thread's. Never destroyed: a window still open as the
// program's static objects go is destroyed in a scope too.
std::vector<Scope>& Scopes() {
    static auto* const scopes = new std::vector<Scope>;
    return *scopes;
}

// "0x0082", as the message is named in the headers.
std::wstring MessageNumber(UINT message) {
    wchar_t number[16];
    std::swprintf(number, 16, L"0x%04X", message);
    return number;
}

}  // namespace

LifeScope::LifeScope(Kind kind, void* object) { Scopes().push_back({kind, object, ::InSendMessage() != FALSE}); }

LifeScope::~LifeScope() { Scopes().pop_back(); }

void* LifeScope::Creation() {
    for (auto scope = Scopes().rbegin(); scope != Scopes().rend(); ++scope)
        if (scope->kind == Creating) return scope->object;
    return nullptr;
}

bool LifeScope::IsOwnLifeMessage(UINT message, const void* object) {
    if (message != WM_CREATE && message != WM_DESTROY && message != WM_NCDESTROY) return true;
    const std::vector<Scope>& scopes = Scopes();
    // Another thread's send that came in while the kit was creating or destroying.
    if (scopes.empty() || scopes.back().inForeignSend != (::InSendMessage() != FALSE)) return false;
    for (const Scope& scope : scopes) {
        if (scope.kind == Creating && scope.object == object) return true;  // also a creation that fails
        if (scope.kind == Destroying && message != WM_CREATE) return true;
    }
    return false;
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
