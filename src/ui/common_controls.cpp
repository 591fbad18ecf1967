/*
 * Asks Windows to register the ICC_WIN95_CLASSES group of control classes; a failure is not
 * returned to the caller.
 */
#include "ui/common_controls.h"

#include <commctrl.h>

#include "platform/win32/debug_log.h"
#include "platform/win32/startup_marks.h"

namespace tolvaro::ui {

void EnableCommonControls() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    TOLVARO_LOG_IF_FALSE(::InitCommonControlsEx(&controls));
    TOLVARO_MARK(L"InitCommonControlsEx");
}

}  // namespace tolvaro::ui
