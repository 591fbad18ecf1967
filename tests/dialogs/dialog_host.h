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

// An event the host sets once it has shown a dialog again, when the test has
// made it: the host's process id tells whose.
inline std::wstring HostShownEventName(DWORD hostProcessId) {
    return L"tolvaro-host-shown-" + std::to_wstring(hostProcessId);
}

}  // namespace rig
