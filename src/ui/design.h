#pragma once
// A window's design as data: its controls with places in twips, captions,
// fonts, colours, tab order and pop-up menus, and the arithmetic that turns
// twips into pixels at a given DPI. No Win32 header here: the builder does
// that part. Tables are written with designated initializers, one row per
// control, in the order of the fields below.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvaro::ui {

inline constexpr int kTwipsPerInch = 1440;

// 0x00BBGGRR, or a system colour: 0x80000000 plus its index.
using Colour = std::uint32_t;
inline constexpr Colour kSystemColourFlag = 0x80000000u;
inline constexpr bool IsSystemColour(Colour colour) { return (colour & kSystemColourFlag) != 0; }
inline constexpr int SystemColourIndex(Colour colour) { return static_cast<int>(colour & 0xFFu); }
inline constexpr Colour kWindowColour = kSystemColourFlag | 5;  // COLOR_WINDOW
inline constexpr Colour kWhite = 0x00FFFFFF;

inline constexpr int kDefaultCharset = 1;  // the font's own

struct FontDesign {
    std::wstring_view face;
    double points = 0;
    bool bold = false;
    int charset = kDefaultCharset;
    bool operator==(const FontDesign&) const = default;
};

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A place worked out in fractions of a twip, kept so until it is drawn.
struct ExactTwipRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};
ExactTwipRect ToExact(const TwipRect& place);

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

enum class ControlKind {
    Label,
    CommandButton,
    PictureBox,    // may hold other controls
    Image,         // a picture that holds nothing
    TextBox,
    Shape,         // a rectangle, used as a rule
    Custom,        // made by the window itself (a CustomControl): it lays itself out
};

enum class Align { Left, Centre, Right };
enum class Pointer { Default, Help };

inline constexpr int kNoContainer = 0;

struct ControlDesign {
    std::wstring_view name;
    ControlKind kind;
    int id;
    int container = kNoContainer;  // id of the control that holds it
    TwipRect place;                // relative to the container
    int tabIndex = 0;
    bool visible = true;
    // A container that starts hidden, made with what it holds the first time it is shown.
    bool madeWhenShown = false;
    std::wstring_view caption;  // for the status line: its saved text
    std::optional<FontDesign> font;    // absent: the container's font
    std::optional<Colour> backColour;  // absent: the kind's own default
    std::optional<Colour> foreColour;
    // Labels.
    Align align = Align::Left;
    bool autoSize = false;     // the box follows its text
    bool transparent = false;  // the container shows through
    bool wordWrap = false;     // with autoSize: grows downwards, keeping its width
    // Drawn by its container, with no window of its own (which costs a round
    // trip to the window system at each step of its making); its container
    // tells screen readers its text (a picture's: its caption) and hands it
    // the mouse where it lies. For labels, and pictures that hold nothing,
    // with no tip, pointer or focus of their own.
    bool windowless = false;
    // Text boxes.
    bool multiLine = false;
    bool readOnly = false;  // still selectable and copyable
    bool verticalScroll = false;
    // Pictures, picture boxes and images.
    std::wstring_view picture;  // bitmap resource name ("#100" for a number); empty: none
    bool flatBorder = false;    // one pixel wide
    bool tabStop = false;       // picture boxes and images that take the focus
    // Shapes: the border colour; the fill is the back colour.
    std::optional<Colour> borderColour;
    std::wstring_view tooltip;
    Pointer pointer = Pointer::Default;
    // Command buttons.
    bool isDefault = false;  // pressed by Enter when no other command button has the focus
    bool mouseOnly = false;  // reacts to the mouse alone: no click, nothing on Enter or Space
    // What a click does before the window's OnClick: opens a web page, or closes the window.
    std::wstring_view page;
    bool closes = false;
    // Text boxes: the text, put in at the caret piece by piece as the window loads.
    std::vector<std::wstring> (*pieces)() = nullptr;
};

struct MenuItemDesign {
    std::wstring_view name;
    int id;  // its click reaches the window like a control's
    std::wstring_view caption;
    std::wstring_view page = {};  // opened when it is chosen
};

// A menu that is not visible gives the window no menu bar: it is only popped up.
struct MenuDesign {
    std::wstring_view name;
    int id;
    std::span<const MenuItemDesign> items;
};

struct WindowDesign {
    std::wstring_view name;
    std::wstring_view className;      // the window class, one per kind of window
    std::wstring_view designCaption;  // unless the window is made with its own
    int clientWidth = 0;              // twips
    int clientHeight = 0;
    Colour backColour = kWhite;
    FontDesign font;
    std::span<const ControlDesign> controls;  // as designed
    std::span<const MenuDesign> menus = {};
    // A fixed single border that cannot be resized, and these caption buttons.
    bool minimiseBox = true;
    bool maximiseBox = false;
    // The icon group of the resources the window shows as its icons; none for a window made of parts.
    const wchar_t* icons = nullptr;
};

// Rounded to the nearest pixel.
int TwipsToPixels(int twips, int dpi);
// For places worked out in exact fractions of a twip: rounded once, here.
int TwipsToPixels(double twips, int dpi);
double PixelsToTwips(int pixels, int dpi);
PixelRect ToPixels(const TwipRect& place, int dpi);
PixelRect ToPixels(const ExactTwipRect& place, int dpi);
// The height for a font request, negative: the character height, as Windows takes it.
int FontHeightPixels(double points, int dpi);

// Where a window of outer size `outer` starts so that it sits in the middle of
// `screen`: half the screen less half the window, taken exactly and rounded
// only at the end.
int CentredStart(int screen, int outer);

const ControlDesign* FindControl(const WindowDesign& window, int id);
const MenuDesign* FindMenu(const WindowDesign& window, int id);
// The item of any of the window's menus with that id, or null.
const MenuItemDesign* FindMenuItem(const WindowDesign& window, int id);
// The font a control is drawn with: its own, else its container's, else the window's.
FontDesign EffectiveFont(const WindowDesign& window, const ControlDesign& control);
// The controls in keyboard (tab) order, the order in which they are created.
std::vector<const ControlDesign*> InTabOrder(const WindowDesign& window);
// The controls a container (kNoContainer: the window) draws itself, with no
// window of their own, in the order they are made: the order they are told
// to screen readers in, and, where they overlap, the first lies on top.
std::vector<const ControlDesign*> DrawnPartsOf(const WindowDesign& window, int container);
// Whether the keyboard focus can rest on the control.
bool TakesFocus(const ControlDesign& control);
// The one default button, or null.
const ControlDesign* DefaultButton(const WindowDesign& window);
// What a label shows of its caption, as screen readers read it: a single "&"
// marks the access key and is not shown, "&&" shows one "&".
std::wstring CaptionAsRead(std::wstring_view caption);
// Whether the control and every container round it are visible as designed.
bool ShownByDesign(const WindowDesign& window, const ControlDesign& control);
// The control that holds the focus when the window opens: the first in tab
// order that takes it and is shown.
const ControlDesign* FirstFocus(const WindowDesign& window);
// Where Tab (or Shift+Tab when backwards) moves the focus from `from` (null:
// from nowhere), wrapping round; null when no control takes the focus.
// `available` says whether a control can take it now (shown and enabled).
template <typename Available>
const ControlDesign* NextInTabOrder(const WindowDesign& window, const ControlDesign* from, bool backwards,
                                    Available available) {
    std::vector<const ControlDesign*> order;
    for (const ControlDesign* c : InTabOrder(window))
        if (TakesFocus(*c) && available(*c)) order.push_back(c);
    if (order.empty()) return nullptr;
    std::size_t at = order.size();
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] == from) at = i;
    if (at == order.size()) return backwards ? order.back() : order.front();
    return backwards ? order[(at + order.size() - 1) % order.size()] : order[(at + 1) % order.size()];
}

}  // namespace tolvaro::ui
