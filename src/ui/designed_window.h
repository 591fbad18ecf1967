#pragma once
// A top-level window built from its design table, its rows made into parts.
// It is made at its final size and place, at its DPI (and laid out again when
// the DPI changes), paints the backgrounds and answers the colour requests of
// its controls, keeps its focused control across deactivation, pops up its
// menus, and handles Enter, Esc and Tab as the toolkit of its design does. A
// window of the program is one of these: its table plus the handlers below.
#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "ui/accessible_parts.h"
#include "ui/custom_control.h"
#include "ui/design.h"
#include "ui/gdi.h"  // the colours the windows answer
#include "ui/gdi_cache.h"
#include "ui/part.h"
#include "ui/picture_control.h"
#include "ui/tooltips.h"
#include "ui/window_base.h"

namespace tolvaro::ui {

enum class MouseEvent { Down, Up, Move };
enum class MouseButton { None, Left, Right, Middle };

// Its pieces live in files by what they do: the window, its messages and
// the design table made into parts (designed_window.cpp); the parts and
// their owner (part.h); frame, placement and DPI (window_frame.cpp); keys,
// focus and the pointer's router (keyboard_and_mouse.cpp); backgrounds and
// colours (backgrounds.cpp); pictures (picture_control.h). It calls on its
// tips (tooltips.h); the program's message boxes are message_box.h's.
class DesignedWindow : public WindowBase<DesignedWindow>, private PictureHost {
public:
    explicit DesignedWindow(const WindowDesign& design);
    virtual ~DesignedWindow();

    // Creates and loads the window when it is closed; brings it forward, not
    // loading it again, when it is open.
    void Show();
    // A window made of parts, as a control of another window, at that place in pixels.
    HWND CreateAsChild(HWND parent, int id, const PixelRect& place);
    // Destroys the window, then tells it (OnClosed).
    void Close();

    // The control's window: none for a part its container draws, or one not made yet.
    HWND Control(int id) const { return parts_.WindowOf(id); }
    bool IsBuilt(int id) const { return parts_.Find(id) != nullptr; }
    // A label that sizes itself follows its new text.
    void SetControlText(int id, std::wstring_view text);
    std::wstring ControlText(int id) const;
    void SetCaption(std::wstring_view caption);
    void ShowControl(int id, bool shown);
    // Places and sizes in twips, relative to the control's container: as it
    // stands, in whole twips of its pixels; or exactly as laid out.
    TwipRect ControlPlace(int id) const;
    ExactTwipRect ExactControlPlace(int id) const;
    void MoveControl(int id, double leftTwips, double topTwips);
    // The window's outer width, borders and all, in twips.
    double OuterWidthTwips() const;
    void SetTooltip(int id, std::wstring_view text);
    // The window's icons, from an icon group of the resources at the sizes of
    // its DPI; picked again when the DPI changes. The design's are set as it loads.
    void SetIcons(const wchar_t* group);
    // Pops the menu up at a point of the screen; the item chosen reaches OnClick.
    void PopUpMenu(int menuId, POINT screen);

    // Enter, Esc and Tab for a message to this window or one of its
    // controls; true when the message has been used.
    bool TranslateKeys(const MSG& message);

protected:
    // Load: after the controls are built and before the window is shown.
    virtual void OnLoad() {}
    // A click on a command button, picture, label or menu item, after what
    // its design says a click does (a page opened, the window closed).
    virtual void OnClick(int /*id*/) {}
    virtual void OnMouse(int /*id*/, MouseEvent, MouseButton, POINT /*screen*/) {}
    // Makes a control of kind Custom at that place in its container; null when it has none.
    virtual CustomControl* CreateCustomControl(const ControlDesign&, HWND /*container*/, const PixelRect&) {
        return nullptr;
    }
    // The text a control is made with: the design's caption, unless the
    // window knows its final text already (a label that sizes itself is then
    // measured once, with it).
    virtual std::wstring CreationText(const ControlDesign& control) { return std::wstring(control.caption); }
    // The caption the window is made with: the design's, unless the window knows its own already.
    virtual std::wstring CreationCaption() { return std::wstring(design_.designCaption); }
    // Asked to close (its caption's button, Alt+F4, another program): false keeps it open.
    virtual bool OnClose() { return true; }
    // Once the window is gone, closed by Close() or by a close it let through.
    virtual void OnClosed() {}
    // A message of the RegisterWindowMessage range; true when it was the window's.
    virtual bool OnRegisteredMessage(UINT /*message*/) { return false; }
    // Its client area has a new size (also while it is made).
    virtual void OnResized(SIZE /*client*/) {}
    // After the controls stand at their places at a new DPI: for what a
    // window lays out from more than its twips (the frame's width, say).
    virtual void OnDpiApplied() {}
    int Dpi() const override { return dpi_; }
    // Everything at that DPI: fonts, places, layouts, icons. A top-level
    // window first takes the place suggested (none for a window made of parts).
    void ApplyDpi(int dpi, const RECT* suggested);

private:
    friend class WindowBase<DesignedWindow>;

    // One handler a message.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // After the creation: the controls built, the window loaded.
    void Load();
    void OnAfterShown();
    LRESULT OnCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDefId() const;
    void OnActivate(WORD state);
    void OnDpiChanged(WPARAM wParam, LPARAM lParam);
    void OnDestroy();
    void OnNcDestroy();

    // Building (designed_window.cpp).
    void BuildControls();
    void BuildControl(const ControlDesign& control, HWND container);
    void BuildWindowParts(int shown);
    void BuildWhenShown(int id);
    // The container's drawn parts, in the order the design gives, at the window's DPI.
    void BuildDrawnParts(int containerId, HWND container);
    HWND CreateControl(const ControlDesign& control, HWND container, const PixelRect& place,
                       const std::wstring& caption, const ExactTwipRect& exact);
    void SizeToText(Part& part);
    void FillTextPieces(std::size_t first);
    void Click(int id);
    void PaintParts(HWND container, HDC dc) const override;
    bool ContainerMessage(HWND container, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // WM_GETOBJECT: true, with the result, when the container's drawn parts answer it.
    bool AnswerAccessible(HWND container, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void Paint(HDC dc) { PaintParts(hwnd(), dc); }

    // Frame (window_frame.cpp).
    bool FitClientArea();  // true when the window had to be resized
    void CentreOnScreen();
    void SetIconsNow();

    // Keys, focus and mouse (keyboard_and_mouse.cpp).
    static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    void Subclass(HWND control);
    // A pointer's message to a window of the kit's, a control or a container,
    // whose own handling is `own`.
    LRESULT RoutePointer(HWND window, UINT message, WPARAM wParam, LPARAM lParam, WNDPROC own);
    // The part under the pointer in `window`: a part it draws, else its own (`own`); none for neither.
    const Part* PointerPart(HWND window, const Part* own, LPARAM lParam) const;
    // The pointer on a part, in `window` (its own, or its container's).
    bool MouseBeforeDefault(const ControlDesign& design, HWND window, UINT message, LPARAM lParam);
    void PressEnter();
    void RestoreFocus();

    // The design's tips of the parts from `first` on, in the order they were made.
    void AddTooltips(std::size_t first);

    // Backgrounds and colours (backgrounds.cpp).
    HBRUSH ContainerBrush(int containerId) const;
    HBRUSH BackBrush(HWND container) const override;  // the window's or a control's own background
    // The colours of a control; false: the system's own.
    bool AnswerColour(HWND control, HDC dc, LRESULT& brush) const;
    bool EraseBackground(HWND container, HDC dc) const;
    HFONT FontFor(const FontDesign& font) { return gdi_.Font(font, dpi_); }
    HBRUSH BrushFor(Colour colour, ColourRole role) { return gdi_.Brush(colour, role); }
    // A control's own background brush; null for one that has none.
    HBRUSH BackBrushFor(const ControlDesign& control) {
        return control.backColour ? BrushFor(*control.backColour, BackRole(control)) : nullptr;
    }
    // The design colour behind what a container holds: its own, else its container's, else the window's.
    Colour ContainerColour(int containerId) const;
    // The system's colours or the high-contrast theme changed: the brushes
    // made again in the colours the mode now gives, the window repainted
    // whole, with what it holds.
    void OnColoursChanged(UINT message, WPARAM wParam, LPARAM lParam);

    const WindowDesign& design_;
    bool child_ = false;
    int dpi_ = 96;
    int madeAtDpi_ = 0;  // the screen's as the window was made, centred for it
    HWND focus_ = nullptr;
    Tooltips tooltips_;
    int pressed_ = 0;   // the part the left button went down on, for a click
    int captured_ = 0;  // the part the pointer is captured for
    HBRUSH windowBack_ = nullptr;
    const wchar_t* iconGroup_ = nullptr;
    bool iconsLater_ = false;  // both icons, once the window is shown: it has the small one of its class
    Parts parts_;
    GdiCache gdi_;
    // Made when a screen reader first asks for a container's parts.
    std::unique_ptr<ScreenReaderObjects> accessibility_;
};

}  // namespace tolvaro::ui
