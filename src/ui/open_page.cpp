#include "ui/open_page.h"

#include <windows.h>

#include <string>

#include "platform/win32/door.h"
#include "ui/message_box.h"

namespace tolvaro::ui {

std::wstring PageNotOpenedMessage(std::wstring_view address) {
    return L"Tolvaro opens web pages only through your desktop, with your own rights, and the desktop could not "
           L"open this one. Open it in your browser yourself (Ctrl+C copies this message):\n\n" +
           std::wstring(address);
}

void OpenPage(std::wstring_view address) {
    // Through the door, which opens it with the user's own rights or not at all.
    const ProcessResult opened = win32::OpenForUser({std::wstring(address), L"", L"", true}, nullptr);
    if (opened.started || opened.error != win32::kNoUserShell) return;
    // Not with the user's rights, so not at all: the address, to be copied, over the window that was clicked.
    Tell(::GetActiveWindow(), BoxKind::Information, PageNotOpenedMessage(address));
}

}  // namespace tolvaro::ui
