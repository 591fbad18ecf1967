#pragma once
// Drives a running Tolvaro.exe from outside, as a user would: finds its
// windows by their captions, points at and clicks buttons, reads and answers
// its message boxes, and reads the status line.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pinned_texts.h"
#include "platform/win32/unique_handle.h"

namespace rig {

enum class BoxIcon { None, Information, Exclamation, Critical, Question, Unknown };
const wchar_t* IconName(BoxIcon icon);

struct MessageBoxView {
    HWND hwnd = nullptr;
    std::wstring title;
    std::wstring text;
    BoxIcon icon = BoxIcon::Unknown;
    std::vector<int> buttons;  // IDOK, IDYES, IDNO, ... from left to right
};

enum class MouseButton { Left, Right };

// A simple element (no window of its own) of a window's client object, as a
// screen reader reads it through MSAA.
struct AccessibleText {
    std::wstring name;
    long role = 0;  // ROLE_SYSTEM_*
    RECT screen{};
    bool invisible = false;  // STATE_SYSTEM_INVISIBLE
};

// Where the real pointer goes: a point of the screen in one of the run's
// windows, the middle of a control or of a label that the window draws.
struct Spot {
    HWND window = nullptr;
    POINT screen{};
};


// One run of the program. Whatever is still running at the end of the scope
// is closed, and killed when it does not end.
class TolvaroRun {
public:
    TolvaroRun() = default;
    ~TolvaroRun();
    TolvaroRun(const TolvaroRun&) = delete;
    TolvaroRun& operator=(const TolvaroRun&) = delete;

    // Starts exePath with this whole command line (the program's path included).
    bool Start(const std::wstring& exePath, const std::wstring& commandLine);
    // The same under a user locale of its own ("de_DE.UTF-8"); see StartInLocale
    // in rig.h for how, and for where such a test runs.
    bool StartInLocale(const std::wstring& exePath, const std::wstring& commandLine, const std::wstring& locale);
    // The same with these Unix variables ("TZ=..."); see StartWithUnixVariables in rig.h.
    bool StartWithUnixVariables(const std::wstring& exePath, const std::wstring& commandLine,
                                const std::vector<std::wstring>& variables);

    // A visible top-level window of the run with this caption, once it appears.
    HWND WaitForWindow(const std::wstring& caption, DWORD timeoutMs);
    HWND WaitForMainWindow(DWORD timeoutMs = 20000) { return main_ = WaitForWindow(pinned::kMainCaption, timeoutMs); }
    HWND MainWindow() const { return main_; }
    // Any visible top-level window of the run, or null.
    HWND AnyVisibleWindow() const;

    // A button of the main window, found by its caption.
    HWND Button(const std::wstring& caption) const;
    // The mouse moves over the control, as the system tells it.
    void PointAt(HWND control) const;
    // The real pointer moves to the middle of the control.
    bool MovePointerOver(HWND control) const;
    void Click(HWND button) const;
    std::wstring StatusText() const;
    // The control that has the keyboard focus in the run's GUI thread.
    HWND FocusedControl() const;

    // Any window: its text (a bounded WM_GETTEXT, so that a busy program cannot
    // hang the driver), and its controls at every depth, since controls inside a
    // container picture box are not children of the top-level window.
    static std::wstring TextOf(HWND hwnd);
    static std::vector<HWND> Descendants(HWND top);
    static HWND Descendant(HWND top, int controlId);
    // The first with this text and, when given, this window class.
    static HWND DescendantByText(HWND top, const std::wstring& text, const wchar_t* className = nullptr);
    // The simple elements of the container's client object (OBJID_CLIENT), in
    // their order there; its child windows are left out. Asked from this
    // process, as a screen reader asks, in an apartment of its own.
    static std::vector<AccessibleText> AccessibleTexts(HWND container);
    // The first so named among those of `top` and of each of its descendants.
    static std::optional<AccessibleText> AccessibleTextNamed(HWND top, const std::wstring& name);
    // Destroyed or hidden.
    static bool WaitForWindowGone(HWND hwnd, DWORD timeoutMs);
    // Until the window shows that text (a caption that changes, say).
    static bool WaitForText(HWND hwnd, const std::wstring& text, DWORD timeoutMs = 2000);
    // Until the condition holds; false when the time ran out first.
    static bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs = 5000);

    // Real input, as the system gets it from the keyboard and the mouse. It goes
    // to whatever is in front, and another test's window comes to the front as it
    // opens (and closes an open pop-up menu): a test with real input runs alone,
    // RUN_SERIAL.
    // The window's top-level window comes to the front first; then the key goes down and up.
    bool PressKey(HWND window, WORD vk) const;
    // The real pointer moves to the middle of the control, once the control is
    // what is under it there; then the button goes down and up, or only one of them.
    bool ClickWith(HWND control, MouseButton button) const;
    bool MouseDown(HWND control, MouseButton button) const;
    bool MouseUp(HWND control, MouseButton button) const;
    // The same at a spot, once its window is what is under it there.
    bool ClickWith(const Spot& spot, MouseButton button) const;
    bool MouseDown(const Spot& spot, MouseButton button) const;
    bool MouseUp(const Spot& spot, MouseButton button) const;
    static Spot MiddleOf(HWND control);
    // The pointer goes to the screen's corner, away from every window of the
    // run, and the button held down since a press comes up there.
    static void ReleaseAway(MouseButton button);
    // The pointer goes to that point of the screen, and the held button comes up there.
    static void ReleaseAt(POINT screen, MouseButton button);
    // A click as posted messages, button down and up in the control's corner,
    // without the real pointer: for the labels and pictures, whose clicks the
    // windows make from these, in tests that run beside others.
    static void PostClick(HWND control, MouseButton button = MouseButton::Left);
    // The same at a spot of its window: for the parts a window draws.
    static void PostClick(const Spot& spot, MouseButton button = MouseButton::Left);

    // A pop-up menu of the run (TrackPopupMenu) once it shows, and the choice of
    // its item at this place, from 1, by the keys a user would press: Down as
    // often (separators are passed over and do not count), then Enter. Esc closes it.
    HWND WaitForPopupMenu(DWORD timeoutMs);
    bool ChoosePopupMenuItem(HWND menu, int place, DWORD timeoutMs = 5000) const;
    bool ClosePopupMenu(HWND menu, DWORD timeoutMs = 5000) const;

    std::optional<MessageBoxView> WaitForMessageBox(DWORD timeoutMs);
    // Clicks the box's button and waits until the box has gone.
    bool Answer(const MessageBoxView& box, int buttonId, DWORD timeoutMs = 10000);

    bool WaitForExit(DWORD timeoutMs);
    std::optional<DWORD> ExitCode() const;
    HANDLE Process() const { return process_.get(); }

private:
    std::vector<HWND> TopLevelWindows() const;
    bool Adopt(tolvaro::win32::UniqueHandle process, DWORD processId);
    bool PointerAt(const Spot& spot) const;
    bool MouseButtonAt(const Spot& spot, MouseButton button, bool down, bool up) const;

    tolvaro::win32::UniqueHandle process_;
    DWORD processId_ = 0;
    HWND main_ = nullptr;
    std::vector<HWND> answered_;
};

// The icon a message box shows, told apart by how it looks on the screen.
BoxIcon ReadBoxIcon(HWND box);

}  // namespace rig
