#include "main_window/net_tweak_design.h"

namespace tolvaro::main_window {
namespace {

constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kGreen = 0x0000C000;
constexpr FontDesign kArial{L"Arial", 8.25, false};
constexpr FontDesign kArialBold{L"Arial", 8.25, true};

// Top to bottom; the last column is the keyboard (tab) order, which on purpose
// is not the order on the screen.
constexpr ControlDesign kControls[] = {
    {L"VESTORA1", ControlKind::HeaderBanner, kIdBanner, kNoContainer, {0, 0, 7440, 795}, L"", {}, {}, {}, 0},
    {L"Picture1", ControlKind::PictureBox, kIdPicture, kNoContainer, {0, 795, 7440, 2880}, L"", kWhite, {}, {}, 2},
    {L"Label1", ControlKind::Label, kIdLabel, kIdPicture, {0, 0, 12495, 255}, L" Reset Windows Network Adapter",
     kGreen, kWhite, kArialBold, 4},
    {L"CMD_RESETCMD", ControlKind::CommandButton, kIdResetCmd, kIdPicture, {120, 360, 7095, 500},
     L"Run Reset Command ONLY", {}, {}, {}, 6},
    {L"CMD_SERVICE", ControlKind::CommandButton, kIdService, kIdPicture, {120, 960, 7095, 500},
     L"Restart Windows Services ONLY", {}, {}, {}, 5},
    {L"CMD_LOGOFF", ControlKind::CommandButton, kIdLogOff, kIdPicture, {120, 1560, 7095, 500},
     L"Logoff Windows ONLY", {}, {}, {}, 7},
    {L"CMD_TWEAK", ControlKind::CommandButton, kIdTweak, kIdPicture, {120, 2160, 7095, 500}, L"Run All Command ",
     {}, {}, {}, 3},
    // Its caption is its saved text; it saves no colour, so it keeps its own, the button face.
    {L"CTLSTATUSBAR1", ControlKind::StatusLine, kIdStatusLine, kNoContainer, {0, 3675, 7440, 495}, kWaitingTask,
     {}, {}, {}, 1},
};

constexpr WindowDesign kNetTweak{L"NET_TWEAK", L"ZELQ - Tolvaro", 7440, 4185, kWhite, kArial, kControls};

constexpr ResetCommand kResetCommands[] = {
    {kIdResetCmd, L"Are you sure to run all network reset tools", L"Windows Network Reset Tools done",
     L"STATUS : Windows Network Reset Tools done (Please restart your machine)"},
    {kIdService, L"Are you sure to restart windows network services", L"Windows Network Services had been restarted.",
     L"STATUS : Windows Network Services had been restarted."},
    {kIdTweak, L"Are you sure to excuted all network reset command and services ?",
     L"Success Executed all network reset command and services", std::nullopt},
};

}  // namespace

const WindowDesign& NetTweakDesign() { return kNetTweak; }

std::wstring_view HelpText(int buttonId) {
    switch (buttonId) {
        case kIdResetCmd: return L"Reset windows network configuration and settings only";
        case kIdService: return L"Restart windows network services only";
        case kIdLogOff: return L"Well by press this button,your windows will be logoff..";
        case kIdTweak: return L"Reset your network setting to default,your tweak network also lost";
    }
    return {};
}

const ResetCommand* FindResetCommand(int buttonId) {
    for (const auto& command : kResetCommands)
        if (command.buttonId == buttonId) return &command;
    return nullptr;
}

}  // namespace tolvaro::main_window
