#pragma once
// A top-level window built from its design table. It is made at its final
// size and place, builds its controls at its DPI (and again when the DPI
// changes, as the window moves to a monitor of another scale), paints the backgrounds and
// answers the colour requests of its controls (also of those inside picture
// boxes), keeps its focused control across deactivation, pops up its menus,
// and handles Enter, Esc and Tab as the toolkit of its design does. A window
// of the program is one of these: its table plus the handlers below.
#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/unique_handle.h"
#include "ui/accessible_labels.h"
#include "ui/custom_control.h"
#include "ui/design.h"
#include "ui/dpi.h"
#include "ui/gdi.h"
#include "ui/gdi_cache.h"
#include "ui/message_box.h"
#include "ui/picture_control.h"
#include "ui/window_base.h"

namespace tolvaro::ui {

enum class MouseEvent { Down, Up, Move };
enum class MouseButton { None, Left, Right, Middle };

// Its parts live in files by what they do: the window, its messages and its
// controls (designed_window.cpp); frame, placement and DPI (window_frame.cpp);
// keys, focus and mouse (keyboard_and_mouse.cpp); backgrounds and colours
// (backgrounds.cpp); tooltips (tooltips.cpp); pictures (picture_control.h).
class DesignedWindow : public WindowBase<DesignedWindow>, private PictureHost, private AccessibleLabelSource {
public:
    explicit DesignedWindow(const WindowDesign& design);
    virtual ~DesignedWindow();

    // Creates and loads the window when it is closed; brings it forward, not
    // loading it again, when it is open.
    void Show();
    // A window made of parts, as a control of another window, at that place in pixels.
    HWND CreateAsChild(HWND parent, int id, const PixelRect& place);
    void Close();
    bool IsOpen() const { return hwnd_ != nullptr; }
    const WindowDesign& Design() const { return design_; }

    // The control's window: none for one its container draws, or one not made yet.
    HWND Control(int id) const;
    bool IsBuilt(int id) const { return FindId(id) != nullptr; }
    // A label that sizes itself follows its new text.
    void SetControlText(int id, std::wstring_view text);
    std::wstring ControlText(int id) const;
    // Puts the text in at a text box's caret, which then stands after it.
    void InsertAtCaret(int id, std::wstring_view text);
    void SetCaption(std::wstring_view caption);
    void ShowControl(int id, bool shown);
    // Places and sizes in twips, relative to the control's container.
    TwipRect ControlPlace(int id) const;
    void MoveControl(int id, double leftTwips, double topTwips);
    // The window's outer width, borders and all, in twips.
    double OuterWidthTwips() const;
    // Loads a bitmap of the resources into a picture, picture box or image.
    void SetPicture(int id, std::wstring_view resource);
    void SetTooltip(int id, std::wstring_view text);
    // The window's icons, from an icon group of the resources at the sizes of
    // its DPI; picked again when the DPI changes. The design's are set as it loads.
    void SetIcons(const wchar_t* group);
    // Pops the menu up at a point of the screen; the item chosen reaches OnClick.
    void PopUpMenu(int menuId, POINT screen);

    // Message boxes owned by this window.
    bool Ask(std::wstring_view question);
    void Tell(BoxKind kind, std::wstring_view message);

    // Enter, Esc and Tab for a message to this window or one of its
    // controls; true when the message has been used.
    bool TranslateKeys(const MSG& message);

protected:
    // Load: after the controls are built and before the window is shown.
    virtual void OnLoad() {}
    // A click on a command button, picture, label or menu item, after what
    // its design says a click does (a page opened, the window closed).
    virtual void OnClick(int id) { (void)id; }
    virtual void OnMouse(int id, MouseEvent event, MouseButton button, POINT screen) {
        (void)id, (void)event, (void)button, (void)screen;
    }
    // Makes a control of kind Custom at that place in its container; null when it has none.
    virtual CustomControl* CreateCustomControl(const ControlDesign& control, HWND container, const PixelRect& place) {
        (void)control, (void)container, (void)place;
        return nullptr;
    }
    // The text a control is made with: the design's caption, unless the
    // window knows its final text already (a label that sizes itself is then
    // measured once, with it).
    virtual std::wstring CreationText(const ControlDesign& control) { return std::wstring(control.caption); }
    // The caption the window is made with: the design's, unless the window knows its own already.
    virtual std::wstring CreationCaption() { return std::wstring(design_.designCaption); }
    // Any other message; true when handled, with its result.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        (void)message, (void)wParam, (void)lParam, (void)result;
        return false;
    }
    // After the controls stand at their places at a new DPI: for what a
    // window lays out from more than its twips (the frame's width, say).
    virtual void OnDpiApplied() {}
    int Dpi() const override { return dpi_; }
    // Everything at that DPI: fonts, places, layouts, icons. A top-level
    // window first takes the place suggested (none for a window made of parts).
    void ApplyDpi(int dpi, const RECT* suggested);

private:
    friend class WindowBase<DesignedWindow>;
    struct Built;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    void Subclass(HWND control, int id);
    void OnCreate();
    bool FitClientArea();  // true when the window had to be resized
    void CentreOnScreen();
    void FillTextPieces(std::size_t first);
    void SetIconsNow();
    void Click(int id);
    void OnDestroy();
    void BuildControls();
    void BuildControl(const ControlDesign& control, HWND container);
    void BuildWhenShown(int id);
    HWND CreateControl(const ControlDesign& control, HWND container, const PixelRect& place,
                       const std::wstring& caption);
    static SIZE TextSize(const ControlDesign& design, const std::wstring& text, HFONT font, int wrapWidth);
    void AddTooltips(std::size_t first);
    bool EnsureTooltipWindow();
    void SizeToText(Built& built);
    // Labels drawn by their container (drawn_labels.cpp).
    static DWORD LabelStyle(const ControlDesign& design);
    void BuildWindowless(const ControlDesign& control, HWND container, const ExactTwipRect& place,
                         const std::wstring& text, HFONT font);
    RECT LabelRect(const Built& built) const;
    void InvalidateLabel(const Built& built) const;
    void PaintLabel(const Built& built, HDC dc) const;
    void PaintLabels(HWND area, HDC dc) const override;
    bool AnswerAccessible(HWND area, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    std::vector<AccessibleLabel> AccessibleLabels(HWND area) const override;
    bool HoldsWindowless(HWND area) const;
    // Whether the control has no window and `area` draws it.
    static bool DrawnIn(const Built& built, HWND area);
    void Paint(HDC dc) { PaintLabels(hwnd_, dc); }
    // The mouse on a control, or on a label drawn in `window`, its container.
    bool MouseBeforeDefault(const Built& built, HWND window, UINT message, LPARAM lParam);
    void MouseAfterDefault(HWND control, int id, UINT message, LPARAM lParam);
    // The mouse on a container: true when a label it draws took it.
    bool LabelMouse(HWND area, UINT message, LPARAM lParam);
    const Built* LabelAt(HWND area, POINT client) const;
    void PressEnter();
    void MoveFocus(bool backwards);
    void OnActivate(WORD state);
    void RestoreFocus();

    const Built* Find(HWND hwnd) const;
    const Built* FindId(int id) const;
    Built* FindId(int id);
    HBRUSH ContainerBrush(const Built& built) const;
    HBRUSH BackBrush(HWND area) const override;  // the window's or a control's own background
    bool AnswerColour(HWND control, HDC dc, LRESULT& brush) const override;
    HWND CommandWindow() const override { return hwnd_; }
    bool EraseBackground(HWND area, HDC dc) const;
    HFONT FontFor(const FontDesign& font) { return gdi_.Font(font, dpi_); }
    HBRUSH BrushFor(Colour colour) { return gdi_.Brush(colour); }

    const WindowDesign& design_;
    bool child_ = false;
    int dpi_ = 96;
    int madeAtDpi_ = 0;  // the screen's as the window was made, centred for it
    HWND focus_ = nullptr;
    HWND tooltip_ = nullptr;  // owned by the window, destroyed with it
    int pressed_ = 0;     // the control the left button went down on, for a click
    int mouseLabel_ = 0;  // the drawn label whose container has the mouse captured for it
    HBRUSH windowBack_ = nullptr;
    const wchar_t* iconGroup_ = nullptr;
    bool iconsLater_ = false;  // both icons, once the window is shown: it has the small one of its class
    std::vector<Built> controls_;
    // Where a container made when shown was moved to before it was made.
    std::vector<std::pair<int, ExactTwipRect>> movedBeforeMade_;
    GdiCache gdi_;
    // Made when a screen reader first asks for a container's labels.
    std::unique_ptr<LabelAccessibility> accessibility_;
};

struct DesignedWindow::Built {
    const ControlDesign* design;
    HWND hwnd;
    HBRUSH back;  // null: the kind's default
    ExactTwipRect place;  // where it stands now, in its container
    std::unique_ptr<PictureControl> picture;
    CustomControl* custom;  // the window's own, for kind Custom
    // A label or picture with no window (hwnd null): its text (a picture's
    // caption), the window it is drawn in, its font and whether it is shown.
    std::wstring text = {};
    HWND container = nullptr;
    HFONT font = nullptr;
    bool shown = true;
};

}  // namespace tolvaro::ui
