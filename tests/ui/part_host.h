#pragma once
// What the part host (part_host.cpp) and its tests share.
#include <windows.h>

namespace part_host {

inline constexpr const wchar_t* kWindowClass = L"TolvaroLabelHost";
inline constexpr const wchar_t* kContainerClass = L"TolvaroPartsContainer";
inline constexpr const wchar_t* kCaption = L"Drawn labels";
inline constexpr const wchar_t* kButton = L"Go";

// Sent to the window: the labels' objects are disconnected, as when the window goes.
inline constexpr UINT kDisconnect = WM_APP + 1;
// Sent to the window: whether oleacc.dll is loaded in the host.
inline constexpr UINT kOleaccLoaded = WM_APP + 2;

// Sent to the window: the parts' next answer throws, a bad_alloc for wParam 1, else another exception.
inline constexpr UINT kThrowNext = WM_APP + 3;

// Started with this argument, the host opens a window of the kit instead:
// kDesignCaption, whose design draws two labels that overlap (kTop made
// first, on top of kUnder) and a hidden one (kHidden). Its caption then
// lists the labels clicked: "clicked 11 12".
inline constexpr const wchar_t* kDesignArgument = L"design";
inline constexpr const wchar_t* kDesignCaption = L"Parts";
inline constexpr int kTop = 11;
inline constexpr int kUnder = 12;
inline constexpr int kHidden = 13;
// Their places in the window's client container, in pixels at 96 DPI.
inline constexpr RECT kTopPlace{20, 20, 120, 50};
inline constexpr RECT kUnderPlace{60, 30, 160, 60};
inline constexpr RECT kHiddenPlace{20, 100, 120, 130};

}  // namespace part_host
