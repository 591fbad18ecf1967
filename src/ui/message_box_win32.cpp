/*
 * Shows a box of a given kind and has the shell open an address.
 */
#include "ui/message_box_win32.h"

#include <string>

#include "platform/win32/debug_log.h"
#include "platform/win32/system_library.h"

namespace tolvaro::ui {
namespace {

UINT TypeOf(BoxKind kind) {
    switch (kind) {
        case BoxKind::Question: return MB_ICONINFORMATION | MB_YESNO;
        case BoxKind::Report: return MB_ICONEXCLAMATION | MB_OK;
        case BoxKind::Information: return MB_ICONINFORMATION | MB_OK;
        case BoxKind::Error: return MB_ICONERROR | MB_OK;
        case BoxKind::Confirmation: return MB_OK;
    }
    // Reached only by a value outside the enumeration.
    return MB_OK;
}

}  // namespace

// Returns the identifier of the button pressed, or 0 when the box could not be shown.
int ShowMessageBox(HWND owner, BoxKind kind, std::wstring_view text) {
    const std::wstring body(text), title(kApplicationTitle);
    return ::MessageBoxW(owner, body.c_str(), title.c_str(), TypeOf(kind));
}

void OpenPage(std::wstring_view address) {
    // The shell reads up to a terminating null, so the view is copied first.
    const std::wstring file(address);
    // Above 32 is success; at or below, the cause is in the last error too.
    const auto result = reinterpret_cast<INT_PTR>(
        win32::deferred::ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // The caller is told nothing of a failure; it goes to the log alone.
    if (result <= 32) TOLVARO_LOG_ERROR(L"ShellExecuteW open " + file, ::GetLastError());
}

}  // namespace tolvaro::ui
