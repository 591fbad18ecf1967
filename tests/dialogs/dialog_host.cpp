// Opens the program's dialogs through the kit, as the windows that open them
// in Tolvaro.exe do, for the tests to drive: the argument ("donation" or
// "credits") names the first one; the thread messages kShowDonation and
// kShowCredits show one again, as a second click on what opens it would.
// It ends when its last window closes.
#include <windows.h>

#include <cwchar>

#include "dialogs/dialogs.h"
#include "dialog_host.h"
#include "ui/window_registry.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
    // The thread's message queue, before anyone can post to it.
    MSG message;
    ::PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    if (std::wcsstr(arguments, L"credits")) tolvaro::dialogs::ShowCredits();
    if (std::wcsstr(arguments, L"donation")) tolvaro::dialogs::ShowDonation();
    if (tolvaro::ui::OpenWindowCount() == 0) return 1;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!message.hwnd && message.message == rig::kShowDonation) tolvaro::dialogs::ShowDonation();
        if (!message.hwnd && message.message == rig::kShowCredits) tolvaro::dialogs::ShowCredits();
        if (tolvaro::ui::TranslateWindowKeys(message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
