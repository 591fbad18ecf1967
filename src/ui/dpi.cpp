#include "ui/dpi.h"

#include "platform/win32/system_library.h"
#include "platform/win32/unique_handle.h"

namespace tolvaro::ui {
namespace {

// Both from Windows 10 (1607) on; looked up once, at first use.
template <typename Function>
Function User32Function(const char* name) {
    return win32::ImportedDllExport<Function>(L"user32.dll", name);
}

}  // namespace

int WindowDpi(HWND window) {
    static const auto getDpiForWindow = User32Function<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    static const auto getDpiForSystem = User32Function<UINT(WINAPI*)()>("GetDpiForSystem");
    if (getDpiForWindow && window) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi > 0) return static_cast<int>(dpi);
    }
    // The screen's, without a DC: under Wine each DC of the screen asks the
    // window system about the display.
    if (getDpiForSystem && !window) {
        const UINT dpi = getDpiForSystem();
        if (dpi > 0) return static_cast<int>(dpi);
    }
    // Also reached when GetDpiForWindow gives 0, as it does for an invalid handle; 96 stands in
    // when no DC can be had.
    const win32::WindowDc dc(window);
    const int dpi = dc ? ::GetDeviceCaps(dc.get(), LOGPIXELSY) : 0;
    return dpi > 0 ? dpi : 96;
}

int SystemMetricForDpi(int index, int dpi) {
    static const auto getSystemMetricsForDpi = User32Function<int(WINAPI*)(int, UINT)>("GetSystemMetricsForDpi");
    if (getSystemMetricsForDpi && dpi > 0) return getSystemMetricsForDpi(index, static_cast<UINT>(dpi));
    return ::GetSystemMetrics(index);
}

LOGFONTW LogFontFor(const FontDesign& font, int dpi) {
    LOGFONTW log{};
    log.lfHeight = FontHeightPixels(font.points, dpi);
    log.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    log.lfCharSet = static_cast<BYTE>(font.charset);
    log.lfQuality = DEFAULT_QUALITY;
    // copy writes no terminator: at most 31 characters go in, and the zeroed structure supplies
    // the closing null.
    font.face.copy(log.lfFaceName, LF_FACESIZE - 1);
    return log;
}

}  // namespace tolvaro::ui
