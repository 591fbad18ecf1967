#pragma once
// A window's design as data: its controls with places in twips, captions,
// fonts, colours and tab order, and the arithmetic that turns twips into
// pixels at a given DPI. No Win32 header here: the builder does that part.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tolvaro::main_window {

inline constexpr int kTwipsPerInch = 1440;

// 0x00BBGGRR, or a system colour: 0x80000000 plus its index.
using Colour = std::uint32_t;
inline constexpr Colour kSystemColourFlag = 0x80000000u;
inline constexpr bool IsSystemColour(Colour colour) { return (colour & kSystemColourFlag) != 0; }
inline constexpr int SystemColourIndex(Colour colour) { return static_cast<int>(colour & 0xFFu); }

struct FontDesign {
    std::wstring_view face;
    double points = 0;
    bool bold = false;
    bool operator==(const FontDesign&) const = default;
};

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

enum class ControlKind { HeaderBanner, PictureBox, Label, CommandButton, StatusLine };

inline constexpr int kNoContainer = 0;

struct ControlDesign {
    std::wstring_view name;
    ControlKind kind;
    int id;
    int container;  // id of the control that holds it, or kNoContainer for the window
    TwipRect place;  // relative to the container
    std::wstring_view caption;  // for the status line: its saved text
    std::optional<Colour> backColour;  // absent: the kind's own default
    std::optional<Colour> foreColour;
    std::optional<FontDesign> font;  // absent: the container's font
    int tabIndex;
};

struct WindowDesign {
    std::wstring_view name;
    std::wstring_view designCaption;  // replaced when the window loads
    int clientWidth;                  // twips
    int clientHeight;
    Colour backColour;
    FontDesign font;
    std::span<const ControlDesign> controls;  // top to bottom, as designed
};

// Rounded to the nearest pixel.
int TwipsToPixels(int twips, int dpi);
PixelRect ToPixels(const TwipRect& place, int dpi);
// The height for a font request, negative: the character height, as Windows takes it.
int FontHeightPixels(double points, int dpi);

// Where a window of outer size `outer` starts so that it sits in the middle of
// `screen`: half the screen less half the window, taken exactly and rounded
// only at the end.
int CentredStart(int screen, int outer);

const ControlDesign* FindControl(const WindowDesign& window, int id);
// The font a control is drawn with: its own, else its container's, else the window's.
FontDesign EffectiveFont(const WindowDesign& window, const ControlDesign& control);
// The controls in keyboard (tab) order, the order in which they are created.
std::vector<const ControlDesign*> InTabOrder(const WindowDesign& window);

}  // namespace tolvaro::main_window
