#pragma once
#include <windows.h>

#include <string>

namespace rig {

// Thread messages to the dialog host: show that dialog (again).
inline constexpr UINT kShowDonation = WM_APP + 1;
inline constexpr UINT kShowCredits = WM_APP + 2;
// Tells the host's windows that their DPI is now wParam, as Windows does when
// a window moves to a monitor of another scale: each is offered its place
// moved by kDpiMoveX, kDpiMoveY and its client area scaled.
inline constexpr UINT kChangeDpi = WM_APP + 3;
inline constexpr int kDpiMoveX = 40;
inline constexpr int kDpiMoveY = 30;
// Has the host paint the main window's status line as it paints itself, and
// post kStatusLineInk back to the thread wParam names: the size of the ink of
// its text (InkOf), width in wParam, height in lParam.
inline constexpr UINT kMeasureStatusLine = WM_APP + 4;
inline constexpr UINT kStatusLineInk = WM_APP + 5;

// The size of the box round the dark pixels (a text's ink) that `paint` leaves
// in a picture of that size, white before, from its second row down (the
// status line's rule runs along the first); 0 x 0 when there are none.
template <class Paint>
SIZE InkOf(int width, int height, Paint paint) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB};
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = ::CreateCompatibleDC(nullptr);
    if (!bitmap || !bits || !dc) {
        if (bitmap) ::DeleteObject(bitmap);
        if (dc) ::DeleteDC(dc);
        return {};
    }
    const HGDIOBJ old = ::SelectObject(dc, bitmap);
    const RECT all{0, 0, width, height};
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    paint(dc);
    ::GdiFlush();
    const auto* pixels = static_cast<const DWORD*>(bits);
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 1; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const DWORD p = pixels[y * width + x];
            if ((p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF) >= 3 * 128) continue;
            if (x < left) left = x;
            if (x > right) right = x;
            if (y < top) top = y;
            bottom = y;
        }
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::DeleteObject(bitmap);
    return right < 0 ? SIZE{} : SIZE{right - left + 1, bottom - top + 1};
}

// An event the host sets once it has shown a dialog again, when the test has
// made it: the host's process id tells whose.
inline std::wstring HostShownEventName(DWORD hostProcessId) {
    return L"tolvaro-host-shown-" + std::to_wstring(hostProcessId);
}

}  // namespace rig
