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

}  // namespace
}  // namespace tolvaro::win32

// The slots, as the 32-bit import library would name them.
extern "C" {
decltype(&tolvaro::win32::InitCommonControlsExCall) tolvaroInitCommonControlsEx
    __asm__("__imp__InitCommonControlsEx@4") = &tolvaro::win32::InitCommonControlsExCall;
}
