// The common controls are not in the import table either (see
// system_library.h): the loader would load them, and what they import,
// before the program could narrow the DLL search. Their callers keep
// Windows' declarations, which call through import slots named
// __imp__<function>@<bytes>; this file fills those slots itself with calls
// that load comctl32.dll on first use through SystemLibrary. A newly used
// common-controls function needs its slot here, or the link fails.
#include <windows.h>
#include <commctrl.h>

#include "platform/win32/system_library.h"

namespace tolvaro::win32 {
namespace {

// The theme DLL, and the drawing DLL it uses, go first: the common controls
// and the theme load them by name when they draw, and such a later load
// finds them loaded instead of searching for them, where the search would
// still start in the program's folder (Windows without the search flags;
// Wine 8, whose delay loads ignore them: measured).
const SystemLibrary& CommonControls() {
    static const SystemLibrary drawing(L"msimg32.dll");
    static const SystemLibrary theme(L"uxtheme.dll");
    static const SystemLibrary library(L"comctl32.dll");
    return library;
}

BOOL WINAPI InitCommonControlsExCall(const INITCOMMONCONTROLSEX* controls) {
    using Fn = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    static const Fn call = CommonControls().Find<Fn>("InitCommonControlsEx");
    return CallOrNotFound(call, FALSE, controls);
}

BOOL WINAPI SetWindowSubclassCall(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data) {
    using Fn = BOOL(WINAPI*)(HWND, SUBCLASSPROC, UINT_PTR, DWORD_PTR);
    static const Fn call = CommonControls().Find<Fn>("SetWindowSubclass");
    return CallOrNotFound(call, FALSE, window, procedure, id, data);
}

BOOL WINAPI RemoveWindowSubclassCall(HWND window, SUBCLASSPROC procedure, UINT_PTR id) {
    using Fn = BOOL(WINAPI*)(HWND, SUBCLASSPROC, UINT_PTR);
    static const Fn call = CommonControls().Find<Fn>("RemoveWindowSubclass");
    return CallOrNotFound(call, FALSE, window, procedure, id);
}

// Only a subclassed window calls it, so the DLL is there by then.
LRESULT WINAPI DefSubclassProcCall(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    using Fn = LRESULT(WINAPI*)(HWND, UINT, WPARAM, LPARAM);
    static const Fn call = CommonControls().Find<Fn>("DefSubclassProc");
    return call ? call(window, message, wParam, lParam) : ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace
}  // namespace tolvaro::win32

// The slots, as the 32-bit import library would name them.
extern "C" {
decltype(&tolvaro::win32::InitCommonControlsExCall) tolvaroInitCommonControlsEx
    __asm__("__imp__InitCommonControlsEx@4") = &tolvaro::win32::InitCommonControlsExCall;
decltype(&tolvaro::win32::SetWindowSubclassCall) tolvaroSetWindowSubclass
    __asm__("__imp__SetWindowSubclass@16") = &tolvaro::win32::SetWindowSubclassCall;
decltype(&tolvaro::win32::RemoveWindowSubclassCall) tolvaroRemoveWindowSubclass
    __asm__("__imp__RemoveWindowSubclass@12") = &tolvaro::win32::RemoveWindowSubclassCall;
decltype(&tolvaro::win32::DefSubclassProcCall) tolvaroDefSubclassProc
    __asm__("__imp__DefSubclassProc@16") = &tolvaro::win32::DefSubclassProcCall;
}
