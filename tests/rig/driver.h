#pragma once
// Drives a running Tolvaro.exe from outside, as a user would: finds its
// windows by their captions, points at and clicks buttons, reads and answers
// its message boxes, and reads the status line.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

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

// The caption the main window carries once it has loaded.
inline constexpr wchar_t kMainCaption[] = L"Tolvaro : Main Menu";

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

    // A visible top-level window of the run with this caption, once it appears.
    HWND WaitForWindow(const std::wstring& caption, DWORD timeoutMs);
    HWND WaitForMainWindow(DWORD timeoutMs = 20000) { return main_ = WaitForWindow(kMainCaption, timeoutMs); }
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

    std::optional<MessageBoxView> WaitForMessageBox(DWORD timeoutMs);
    // Clicks the box's button and waits until the box has gone.
    bool Answer(const MessageBoxView& box, int buttonId, DWORD timeoutMs = 10000);

    bool WaitForExit(DWORD timeoutMs);
    std::optional<DWORD> ExitCode() const;
    HANDLE Process() const { return process_.get(); }

private:
    std::vector<HWND> TopLevelWindows() const;

    tolvaro::win32::UniqueHandle process_;
    DWORD processId_ = 0;
    HWND main_ = nullptr;
    std::vector<HWND> answered_;
};

// The icon a message box shows, told apart by how it looks on the screen.
BoxIcon ReadBoxIcon(HWND box);

}  // namespace rig
