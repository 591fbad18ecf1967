// Opens the program's dialogs through the kit, as the windows that open them
// in Tolvaro.exe do, for the tests and the screenshots: the argument
// ("donation", "credits" or "about", and "terms" to have the About dialog
// show its terms; "main" for the main window, and "snapshot-timeout=<ms>" for
// the bound its programmes give ipconfig /all; "contrast" to show them in a
// dark high-contrast theme, which Wine cannot turn on) names the first one; the thread
// messages kShowDonation and kShowCredits show one again, as a second click
// on what opens it would, kChangeDpi tells the windows of a new DPI, and
// kMeasureStatusLine has the main window's status line painted and measured.
// It ends when its last window closes.
#include <windows.h>

#include <cstring>
#include <cwchar>
#include <iterator>

#include "dark_palette.h"
#include "dialog_host.h"
#include "dialogs/dialogs.h"
#include "main_window/main_window.h"
#include "main_window/net_tweak_design.h"
#include "ui/dpi.h"
#include "ui/high_contrast.h"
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

// The DPI the windows stand at: the screen's, until the host changes it; and the one before.
int currentDpi = 96;
int previousDpi = 96;

// Under Wine a window's DPI stays the prefix's. Windows changes it before it
// sends WM_DPICHANGED, and the kit acts only when GetDpiForWindow reports the
// message's DPI: so user32's export of GetDpiForWindow, as the kit looks it
// up, answers the host's DPI (the export's address, relative to user32's).
UINT WINAPI HostDpiForWindow(HWND) { return static_cast<UINT>(currentDpi); }

bool AnswerGetDpiForWindowWithTheHosts() {
    auto* const base = reinterpret_cast<BYTE*>(::GetModuleHandleW(L"user32.dll"));
    if (!base) return false;
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);
    const auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    const auto* ordinals = reinterpret_cast<const WORD*>(base + exports->AddressOfNameOrdinals);
    auto* functions = reinterpret_cast<DWORD*>(base + exports->AddressOfFunctions);
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        if (std::strcmp(reinterpret_cast<const char*>(base + names[i]), "GetDpiForWindow") != 0) continue;
        DWORD* slot = &functions[ordinals[i]];
        DWORD protection = 0;
        if (!::VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection)) return false;
        *slot = static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(&HostDpiForWindow) - reinterpret_cast<ULONG_PTR>(base));
        ::VirtualProtect(slot, sizeof *slot, protection, &protection);
        return true;
    }
    return false;
}

// What Windows sends as a window crosses to a monitor of that DPI: the
// frame stays as it is under Wine, the client area scales.
BOOL CALLBACK ChangeDpi(HWND window, LPARAM dpi) {
    if (!::IsWindowVisible(window) || ::GetWindowTextLengthW(window) == 0) return TRUE;
    RECT outer, client;
    ::GetWindowRect(window, &outer);
    ::GetClientRect(window, &client);
    const int width = ::MulDiv(client.right, static_cast<int>(dpi), previousDpi);
    const int height = ::MulDiv(client.bottom, static_cast<int>(dpi), previousDpi);
    RECT suggested{outer.left + rig::kDpiMoveX, outer.top + rig::kDpiMoveY, 0, 0};
    suggested.right = suggested.left + (outer.right - outer.left) - client.right + width;
    suggested.bottom = suggested.top + (outer.bottom - outer.top) - client.bottom + height;
    ::SendMessageW(window, tolvaro::ui::kDpiChangedMessage, MAKEWPARAM(dpi, dpi),
                   reinterpret_cast<LPARAM>(&suggested));
    return TRUE;
}

BOOL CALLBACK TellStatusLineInk(HWND window, LPARAM asker) {
    const HWND status = ::GetDlgItem(window, tolvaro::main_window::kIdStatusLine);
    if (!status) return TRUE;
    RECT client{};
    ::GetClientRect(status, &client);
    const SIZE ink = rig::InkOf(client.right, client.bottom, [&](HDC dc) {
        ::SendMessageW(status, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    });
    ::PostThreadMessageW(static_cast<DWORD>(asker), rig::kStatusLineInk, static_cast<WPARAM>(ink.cx), ink.cy);
    return FALSE;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
    // Before the kit first looks GetDpiForWindow up.
    if (!AnswerGetDpiForWindowWithTheHosts()) return 3;
    // The thread's message queue, before anyone can post to it.
    currentDpi = previousDpi = tolvaro::ui::WindowDpi(nullptr);
    MSG message;
    ::PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    if (std::wcsstr(arguments, L"contrast")) {
        rig::SetDarkPalette();
        tolvaro::ui::SetHighContrastSource([] { return true; });
    }
    if (std::wcsstr(arguments, L"credits")) tolvaro::dialogs::ShowCredits();
    if (std::wcsstr(arguments, L"donation")) tolvaro::dialogs::ShowDonation();
    if (std::wcsstr(arguments, L"about")) tolvaro::dialogs::ShowAbout();
    if (std::wcsstr(arguments, L"main")) {
        constexpr wchar_t kBound[] = L"snapshot-timeout=";
        if (const wchar_t* bound = std::wcsstr(arguments, kBound))
            tolvaro::main_window::ShowNetTweak(std::wcstoul(bound + std::size(kBound) - 1, nullptr, 10));
        else
            tolvaro::main_window::ShowNetTweak();
    }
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
            previousDpi = currentDpi;
            currentDpi = static_cast<int>(message.wParam);
            ::EnumThreadWindows(::GetCurrentThreadId(), ChangeDpi, static_cast<LPARAM>(message.wParam));
        }
        if (!message.hwnd && message.message == rig::kMeasureStatusLine)
            ::EnumThreadWindows(::GetCurrentThreadId(), TellStatusLineInk, static_cast<LPARAM>(message.wParam));
        if (tolvaro::ui::TranslateWindowKeys(message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
