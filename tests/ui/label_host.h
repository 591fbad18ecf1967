#pragma once
// What the label host (label_host.cpp) and its tests share.
#include <windows.h>

namespace label_host {

inline constexpr const wchar_t* kWindowClass = L"TolvaroLabelHost";
inline constexpr const wchar_t* kAreaClass = L"TolvaroLabelArea";
inline constexpr const wchar_t* kCaption = L"Drawn labels";
inline constexpr const wchar_t* kButton = L"Go";

// Sent to the window: the labels' objects are disconnected, as when the window goes.
inline constexpr UINT kDisconnect = WM_APP + 1;
// Sent to the window: whether oleacc.dll is loaded in the host.
inline constexpr UINT kOleaccLoaded = WM_APP + 2;

}  // namespace label_host
