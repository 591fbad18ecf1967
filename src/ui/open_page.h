#pragma once
#include <string>
#include <string_view>

namespace tolvaro::ui {

// Opens a web page in the default browser: no owner, the verb "open", shown
// normally; a failure shows nothing. Where it cannot be opened with the
// user's own rights, though, it is not opened at all, and a box says so
// and holds the address, which Ctrl+C copies with the box's text.
void OpenPage(std::wstring_view address);

// That box's text.
std::wstring PageNotOpenedMessage(std::wstring_view address);

}  // namespace tolvaro::ui
