#pragma once
// The display scale a window is drawn at. The program is per-monitor aware:
// a window's DPI is its monitor's where Windows says so (Windows 10 on), else
// the system's; everything is made for that DPI and made again when it changes.
#include <windows.h>

#include "ui/design.h"

namespace tolvaro::ui {

// Newer than the Windows the program is built for, so not in its headers.
inline constexpr UINT kDpiChangedMessage = 0x02E0;  // WM_DPICHANGED

// The window's DPI: its own where Windows tells it, else the screen's.
int WindowDpi(HWND window);
// A system measure (SM_CXICON, ...) at that DPI, where Windows can scale it;
// else, and for DPI 0, the system's own.
int SystemMetricForDpi(int index, int dpi);
// The font of the design at that DPI.
LOGFONTW LogFontFor(const FontDesign& font, int dpi);

}  // namespace tolvaro::ui
