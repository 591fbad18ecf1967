// The colours a design's colours are shown in: as designed, or in the user's
// high-contrast theme the system colour of each colour's role.
#include "ui/colour_roles.h"

#include <gtest/gtest.h>

namespace tolvaro::ui {
namespace {

// Builds a colour that names a system colour by its index, with the flag set above it, so the
// expected values below can be compared with ShownColour's answer without reading the theme this
// machine runs.
constexpr Colour System(int index) { return kSystemColourFlag | static_cast<Colour>(index); }
// The indices are those of GetSysColor: 5 is COLOR_WINDOW and 8 COLOR_WINDOWTEXT, for example.
constexpr Colour kWindow = System(5), kWindowText = System(8), kHighlight = System(13),
                 kHighlightText = System(14), kButtonText = System(18), kMenu = System(4);
// Colours are written blue, green, red, as in a COLORREF: here red is FF, green 80 and blue 00.
constexpr Colour kOrange = 0x000080FF;

// One call of ShownColour: the role and the designed colour go in, with the colour the control
// stands on.
struct RuleCase {
    const char* what;
    ColourRole role;
    Colour design;
    Colour behind;
    Colour shown;  // in high contrast
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.what; }

class HighContrastRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(HighContrastRule, TakesTheRolesSystemColourAndLeavesTheDesignsOtherwise) {
    // Each case runs twice. With high contrast off, the designed colour must come back unchanged,
    // whatever the role and the colour behind.
    const RuleCase& c = GetParam();
    EXPECT_EQ(ShownColour(c.role, c.design, true, c.behind), c.shown);
    EXPECT_EQ(ShownColour(c.role, c.design, false, c.behind), c.design);
}

// Behind matters to Text alone: the same black gives kWindowText on white and kButtonText on the
// button face, while a Block or a Line gives one answer on both. A Back colour becomes kWindow
// unless it is the button face itself, so even kMenu, already a system colour, is replaced. The
// index serves as the test's name because gtest allows no spaces or apostrophes there.
INSTANTIATE_TEST_SUITE_P(
    Roles, HighContrastRule,
    ::testing::Values(RuleCase{"a white window", ColourRole::Back, kWhite, kWhite, kWindow},
                      RuleCase{"the credits' blue", ColourRole::Back, 0x00D87327, kWhite, kWindow},
                      RuleCase{"a system colour other than the button face", ColourRole::Back, kMenu, kWhite, kWindow},
                      RuleCase{"the button face", ColourRole::Back, kButtonFaceColour, kWhite, kButtonFaceColour},
                      RuleCase{"black text on white", ColourRole::Text, 0x00000000, kWhite, kWindowText},
                      RuleCase{"white text on blue", ColourRole::Text, kWhite, 0x00D87327, kWindowText},
                      RuleCase{"text on the button face", ColourRole::Text, 0x00000000, kButtonFaceColour, kButtonText},
                      RuleCase{"an orange heading", ColourRole::Block, kOrange, kWhite, kHighlight},
                      RuleCase{"a heading on the button face", ColourRole::Block, kOrange, kButtonFaceColour, kHighlight},
                      RuleCase{"a heading's text", ColourRole::BlockText, 0x00404040, kOrange, kHighlightText},
                      RuleCase{"a blue rule", ColourRole::Line, 0x00FF0000, kWhite, kWindowText},
                      RuleCase{"a line on the button face", ColourRole::Line, kWindowText, kButtonFaceColour,
                               kWindowText}),
    [](const auto& info) { return std::to_string(info.index); });

// A control with the roles and the colour behind its text that must be worked out from its kind,
// back colour and transparency.
struct RoleCase {
    const char* what;
    ControlDesign control;
    ColourRole back;
    ColourRole text;
    Colour behind;  // with the container's white
};

void PrintTo(const RoleCase& c, std::ostream* os) { *os << c.what; }

class ControlRoles : public ::testing::TestWithParam<RoleCase> {};

TEST_P(ControlRoles, FollowWhatTheControlIs) {
    const RoleCase& c = GetParam();
    EXPECT_EQ(BackRole(c.control), c.back);
    EXPECT_EQ(TextRole(c.control), c.text);
    EXPECT_EQ(TextBehind(c.control, kWhite), c.behind);
}

// The transparent label has the heading's orange, yet counts as plain text on the container's
// white: transparency wins over backColour. A text box with no colour of its own stands on
// kWindow, not on its container.
INSTANTIATE_TEST_SUITE_P(
    Controls, ControlRoles,
    ::testing::Values(
        RoleCase{"a heading",
                 {.kind = ControlKind::Label, .id = 1, .backColour = kOrange, .foreColour = kWhite},
                 ColourRole::Block, ColourRole::BlockText, kOrange},
        RoleCase{"a transparent label", {.kind = ControlKind::Label, .id = 1, .backColour = kOrange, .transparent = true},
                 ColourRole::Back, ColourRole::Text, kWhite},
        RoleCase{"a label of no colour", {.kind = ControlKind::Label, .id = 1}, ColourRole::Back, ColourRole::Text,
                 kWhite},
        RoleCase{"a panel on the button face", {.kind = ControlKind::PictureBox, .id = 1, .backColour = kButtonFaceColour},
                 ColourRole::Back, ColourRole::Text, kButtonFaceColour},
        RoleCase{"a text box", {.kind = ControlKind::TextBox, .id = 1}, ColourRole::Back, ColourRole::Text, kWindow},
        RoleCase{"a rule", {.kind = ControlKind::Shape, .id = 1, .backColour = kWhite}, ColourRole::Line,
                 ColourRole::Text, kWhite}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace tolvaro::ui
