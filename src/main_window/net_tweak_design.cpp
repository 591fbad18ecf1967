/*
 * Holds the main window's layout and wording as constant data, with lookups by button id. The
 * window is built from the design; pointing at a button fetches its help text, and clicking one
 * fetches the question and closing messages that frame its programme. All of it lives as long as
 * the program, so the references, pointers and views handed out stay valid.
 */
#include "main_window/net_tweak_design.h"

namespace tolvaro::main_window {

// The main window is written in the kit's terms.
using namespace ui;

namespace {

// Bytes run blue, green, red: green at 192, the others 0.
constexpr Colour kGreen = 0x0000C000;
constexpr FontDesign kArial{L"Arial", 8.25, false};
constexpr FontDesign kArialBold{L"Arial", 8.25, true};

// Top to bottom; the tab order is on purpose not the order on the screen.
constexpr ControlDesign kControls[] = {
    {.name = L"VESTORA1", .kind = ControlKind::Custom, .id = kIdBanner, .place = {0, 0, 7440, 795},
     .tabIndex = 0},
    {.name = L"Picture1", .kind = ControlKind::PictureBox, .id = kIdPicture, .place = {0, 795, 7440, 2880},
     .tabIndex = 2, .backColour = kWhite},
    {.name = L"Label1", .kind = ControlKind::Label, .id = kIdLabel, .container = kIdPicture,
     .place = {0, 0, 12495, 255}, .tabIndex = 4, .caption = L" Reset Windows Network Adapter", .font = kArialBold,
     .backColour = kGreen, .foreColour = kWhite, .windowless = true},
    {.name = L"CMD_RESETCMD", .kind = ControlKind::CommandButton, .id = kIdResetCmd, .container = kIdPicture,
     .place = {120, 360, 7095, 500}, .tabIndex = 6, .caption = L"Run Reset Command ONLY"},
    {.name = L"CMD_SERVICE", .kind = ControlKind::CommandButton, .id = kIdService, .container = kIdPicture,
     .place = {120, 960, 7095, 500}, .tabIndex = 5, .caption = L"Restart Windows Services ONLY"},
    {.name = L"CMD_LOGOFF", .kind = ControlKind::CommandButton, .id = kIdLogOff, .container = kIdPicture,
     .place = {120, 1560, 7095, 500}, .tabIndex = 7, .caption = L"Logoff Windows ONLY"},
    {.name = L"CMD_TWEAK", .kind = ControlKind::CommandButton, .id = kIdTweak, .container = kIdPicture,
     .place = {120, 2160, 7095, 500}, .tabIndex = 3, .caption = L"Run All Command "},
    // Its caption is its saved text; it saves no colour, so it keeps its own, the button face.
    {.name = L"CTLSTATUSBAR1", .kind = ControlKind::Custom, .id = kIdStatusLine, .place = {0, 3675, 7440, 495},
     .tabIndex = 1, .caption = kWaitingTask},
};

// Sizes are in twips, 1440 to the inch: 7440 is 496 pixels at 96 DPI. The banner (795) and the
// picture box (2880) end at 3675, where the status line starts; its 495 end at 4170, 15 twips
// above the bottom edge. Picture1's tab index 2 is lower than those of its contents, 3 to 7, so
// the container comes first.
constexpr WindowDesign kNetTweak{.name = L"NET_TWEAK",
                                 .className = L"TolvaroMainWindow",
                                 .designCaption = L"ZELQ - Tolvaro",
                                 .clientWidth = 7440,
                                 .clientHeight = 4185,
                                 .backColour = kWhite,
                                 .font = kArial,
                                 .controls = kControls,
                                 .minimiseBox = true,
                                 .icons = L"SETICO"};

// Log-off has no entry because the window handles that button before it looks here. A new entry
// also needs a case in the window's RunProgramme, which otherwise runs nothing. The full reset has
// no status text, so the last one written stays.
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
    // The window takes an empty text as a sign to leave the status line alone.
    return {};
}

// Null tells the click handler that the id runs no programme, and it then does nothing.
const ResetCommand* FindResetCommand(int buttonId) {
    for (const auto& command : kResetCommands)
        if (command.buttonId == buttonId) return &command;
    return nullptr;
}

}  // namespace tolvaro::main_window
