#pragma once
// A dark high-contrast palette, as a user's black theme sets the system's
// colours: black window and button face, white text and lines, yellow on
// blue for the selection. Wine takes it from SetSysColors, for the calling
// process's windows.
#include <windows.h>

#include <iterator>
#include <vector>

namespace rig {

struct PaletteEntry {
    int index;
    COLORREF colour;
};

inline constexpr COLORREF kDarkWindow = RGB(0, 0, 0);
inline constexpr COLORREF kDarkText = RGB(255, 255, 255);
inline constexpr COLORREF kDarkHighlight = RGB(0, 0, 192);
inline constexpr COLORREF kDarkHighlightText = RGB(255, 255, 0);

inline constexpr PaletteEntry kDarkPalette[] = {
    {COLOR_SCROLLBAR, kDarkWindow},          {COLOR_BACKGROUND, kDarkWindow},
    {COLOR_ACTIVECAPTION, kDarkHighlight},   {COLOR_INACTIVECAPTION, kDarkWindow},
    {COLOR_MENU, kDarkWindow},               {COLOR_WINDOW, kDarkWindow},
    {COLOR_WINDOWFRAME, kDarkText},          {COLOR_MENUTEXT, kDarkText},
    {COLOR_WINDOWTEXT, kDarkText},           {COLOR_CAPTIONTEXT, kDarkText},
    {COLOR_ACTIVEBORDER, kDarkText},         {COLOR_INACTIVEBORDER, kDarkText},
    {COLOR_APPWORKSPACE, kDarkWindow},       {COLOR_HIGHLIGHT, kDarkHighlight},
    {COLOR_HIGHLIGHTTEXT, kDarkHighlightText}, {COLOR_BTNFACE, kDarkWindow},
    {COLOR_BTNSHADOW, RGB(128, 128, 128)},   {COLOR_GRAYTEXT, RGB(0, 255, 0)},
    {COLOR_BTNTEXT, kDarkText},              {COLOR_INACTIVECAPTIONTEXT, RGB(0, 255, 0)},
    {COLOR_BTNHIGHLIGHT, kDarkText},         {COLOR_3DDKSHADOW, RGB(128, 128, 128)},
    {COLOR_3DLIGHT, kDarkText},              {COLOR_INFOTEXT, kDarkText},
    {COLOR_INFOBK, kDarkWindow},             {COLOR_HOTLIGHT, kDarkHighlightText},
    {COLOR_GRADIENTACTIVECAPTION, kDarkHighlight}, {COLOR_GRADIENTINACTIVECAPTION, kDarkWindow},
    {COLOR_MENUHILIGHT, kDarkHighlight},     {COLOR_MENUBAR, kDarkWindow},
};

// Sets the palette's colours (the system tells every window); the ones they
// replaced, as a palette to set back.
inline std::vector<PaletteEntry> SetPalette(const PaletteEntry* first, std::size_t count) {
    std::vector<PaletteEntry> before;
    std::vector<int> indices;
    std::vector<COLORREF> colours;
    for (std::size_t i = 0; i < count; ++i) {
        before.push_back({first[i].index, ::GetSysColor(first[i].index)});
        indices.push_back(first[i].index);
        colours.push_back(first[i].colour);
    }
    ::SetSysColors(static_cast<int>(count), indices.data(), colours.data());
    return before;
}

inline std::vector<PaletteEntry> SetDarkPalette() { return SetPalette(kDarkPalette, std::size(kDarkPalette)); }

}  // namespace rig
