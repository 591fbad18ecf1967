#pragma once
#include <windows.h>

namespace rig {

// Thread messages to the dialog host: show that dialog (again).
inline constexpr UINT kShowDonation = WM_APP + 1;
inline constexpr UINT kShowCredits = WM_APP + 2;

}  // namespace rig
