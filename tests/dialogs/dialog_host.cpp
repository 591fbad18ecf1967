// Opens the program's dialogs through the kit, as the windows that open them
// in Tolvaro.exe do, for the tests and the screenshots: the argument
// ("donation", "credits" or "about", and "terms" to have the About dialog
// show its terms; "main" for the main window) names the first one; the thread
// messages kShowDonation and kShowCredits show one again, as a second click
// on what opens it would, and kChangeDpi tells the windows of a new DPI.
// It ends when its last window closes.
#include <windows.h>

#include <cwchar>

#include "dialog_host.h"
#include "dialogs/dialogs.h"
#include "main_window/main_window.h"
#include "ui/dpi.h"
#include "ui/window_registry.h"

namespace {

BOOL CALLBACK PressIfNamed(HWND control, LPARAM caption) {
    wchar_t text[64] = L"";
    ::GetWindowTextW(control, text, 64);
    if (std::wcscmp(text, reinterpret_cast<const wchar_t*>(caption)) != 0) return TRUE;
    ::PostMessageW(control, BM_CLICK, 0, 0);
    return FALSE;
}

BOOL CALLBACK SearchWindow(HWND top, LPARAM caption) {
    ::EnumChildWindows(top, PressIfNamed, caption);
    return TRUE;
}

// The button of the thread's windows with that caption.
void PressButton(const wchar_t* caption) {
    ::EnumThreadWindows(::GetCurrentThreadId(), SearchWindow, reinterpret_cast<LPARAM>(caption));
}

// Tells the test that asked that the dialog is shown again.
void TellShown() {
    static const std::wstring name = rig::HostShownEventName(::GetCurrentProcessId());
    if (HANDLE shown = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, name.c_str())) {
        ::SetEvent(shown);
        ::CloseHandle(shown);
    }
}

// The DPI the windows stand at: the screen's, until the host changes it.
int currentDpi = 96;

// What Windows sends as a window crosses to a monitor of that DPI: the
// frame stays as it is under Wine, the client area scales.
BOOL CALLBACK ChangeDpi(HWND window, LPARAM dpi) {
    if (!::IsWindowVisible(window) || ::GetWindowTextLengthW(window) == 0) return TRUE;
    RECT outer, client;
    ::GetWindowRect(window, &outer);
    ::GetClientRect(window, &client);
    const int width = ::MulDiv(client.right, static_cast<int>(dpi), currentDpi);
    const int height = ::MulDiv(client.bottom, static_cast<int>(dpi), currentDpi);
    RECT suggested{outer.left + rig::kDpiMoveX, outer.top + rig::kDpiMoveY, 0, 0};
    suggested.right = suggested.left + (outer.right - outer.left) - client.right + width;
    suggested.bottom = suggested.top + (outer.bottom - outer.top) - client.bottom + height;
    ::SendMessageW(window, tolvaro::ui::kDpiChangedMessage, MAKEWPARAM(dpi, dpi),
                   reinterpret_cast<LPARAM>(&suggested));
    return TRUE;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
    // The thread's message queue, before anyone can post to it.
    currentDpi = tolvaro::ui::WindowDpi(nullptr);
    MSG message;
    ::PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    if (std::wcsstr(arguments, L"credits")) tolvaro::dialogs::ShowCredits();
    if (std::wcsstr(arguments, L"donation")) tolvaro::dialogs::ShowDonation();
    if (std::wcsstr(arguments, L"about")) tolvaro::dialogs::ShowAbout();
    if (std::wcsstr(arguments, L"main")) tolvaro::main_window::ShowNetTweak();
    if (std::wcsstr(arguments, L"terms")) PressButton(L"Terms");
    if (tolvaro::ui::OpenWindowCount() == 0) return 1;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!message.hwnd && message.message == rig::kShowDonation) {
            tolvaro::dialogs::ShowDonation();
            TellShown();
        }
        if (!message.hwnd && message.message == rig::kShowCredits) {
            tolvaro::dialogs::ShowCredits();
            TellShown();
        }
        if (!message.hwnd && message.message == rig::kChangeDpi) {
            ::EnumThreadWindows(::GetCurrentThreadId(), ChangeDpi, static_cast<LPARAM>(message.wParam));
            currentDpi = static_cast<int>(message.wParam);
        }
        if (tolvaro::ui::TranslateWindowKeys(message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
