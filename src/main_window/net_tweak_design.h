#pragma once
// NET_TWEAK, the main window: its design and its texts.
#include <array>
#include <optional>
#include <string_view>

#include "ui/design.h"

namespace tolvaro::main_window {

// Control ids; none is IDOK (1) or IDCANCEL (2): the window has no default or cancel button.
enum NetTweakId : int {
    kIdBanner = 100,      // VESTORA1
    kIdPicture = 101,     // Picture1
    kIdLabel = 102,       // Label1
    kIdResetCmd = 103,    // CMD_RESETCMD
    kIdService = 104,     // CMD_SERVICE
    kIdLogOff = 105,      // CMD_LOGOFF
    kIdTweak = 106,       // CMD_TWEAK
    kIdStatusLine = 107,  // CTLSTATUSBAR1
};

const ui::WindowDesign& NetTweakDesign();

inline constexpr std::wstring_view kCaptionSuffix = L" : Main Menu";
// The status line's saved text, shown as stored until the first write.
inline constexpr std::wstring_view kWaitingTask = L"STATUS : Waiting Task";
inline constexpr std::wstring_view kAborted = L"Action aborted.";
inline constexpr std::wstring_view kLogOffQuestion =
    L"Would you like to log-off this user ?,please saved all document and close all application before proceed..";
inline constexpr std::wstring_view kLogOffFailed = L"Log-off current user failed..";

// What pointing at a button writes to the status line.
std::wstring_view HelpText(int buttonId);  // empty for any other id

// The three commands that ask, run a programme and report.
struct ResetCommand {
    int buttonId;
    std::wstring_view question;
    std::wstring_view doneMessage;
    std::optional<std::wstring_view> doneStatus;  // absent: the last text stays
};

const ResetCommand* FindResetCommand(int buttonId);

}  // namespace tolvaro::main_window
