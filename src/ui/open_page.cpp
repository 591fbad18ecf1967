#include "ui/open_page.h"

#include <string>

#include "platform/win32/system_win32.h"

namespace tolvaro::ui {

void OpenPage(std::wstring_view address) {
    // The one shell launch, which opens it with the user's own rights.
    win32::ShellLauncher(nullptr).Launch({std::wstring(address), L"", L"", true});
}

}  // namespace tolvaro::ui
