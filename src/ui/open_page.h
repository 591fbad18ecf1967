#pragma once
#include <string_view>

namespace tolvaro::ui {

// Opens a web page in the default browser: no owner, the verb "open", shown
// normally. Whether it opened is not looked at: nothing is shown either way.
void OpenPage(std::wstring_view address);

}  // namespace tolvaro::ui
