// The rules every window's design must keep so that the kit builds it as
// designed, and the arithmetic every window is laid out with.
#include "ui/design.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "controls/banner_design.h"
#include "dialogs/about_design.h"
#include "dialogs/credits_design.h"
#include "dialogs/donation_design.h"
#include "main_window/net_tweak_design.h"
#include "ui/colour_roles.h"

namespace tolvaro::ui {
namespace {

// Holds the function that gives out a design, not the design, so each test fetches the table
// itself through GetParam().design().
struct DesignCase {
    const char* name;
    const WindowDesign& (*design)();
};

void PrintTo(const DesignCase& c, std::ostream* os) { *os << c.name; }

// Tests written on this class run once for each design listed in INSTANTIATE_TEST_SUITE_P below.
class EveryDesign : public ::testing::TestWithParam<DesignCase> {};

// Twips become pixels at the window's DPI, rounded once: whole twips as the
// tables give them, exact fractions as layouts work them out.
TEST(Twips, BecomePixelsAtTheWindowsDpiRoundedOnlyAtTheEnd) {
    // There are 1440 twips to an inch, so 15 to a pixel at 96 DPI: 500 gives 33.3 and so 33, 100
    // gives 6.7 and so 7. At 144 DPI there are 10 to a pixel, and 4185 gives 418.5, which rounds
    // up to 419.
    struct Case { double twips; int dpi; int pixels; };
    const Case cases[] = {
        {7440, 96, 496}, {4185, 96, 279}, {795, 96, 53}, {500, 96, 33}, {100, 96, 7},
        {7440, 144, 744}, {4185, 144, 419}, {7140, 144, 714}, {500, 120, 42}, {0, 144, 0},
        {116.25, 96, 8}, {112.5, 96, 8},  // 7.75 and 7.5 pixels
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " at " << c.dpi;
        // Whole values are passed as an int too, and must give the same pixels. 116.25 and 112.5
        // are left out, since the cast would drop their fraction.
        if (c.twips == static_cast<int>(c.twips)) {
            EXPECT_EQ(TwipsToPixels(static_cast<int>(c.twips), c.dpi), c.pixels) << c.twips << " at " << c.dpi;
        }
    }
    // The way back is exact but does not undo the rounding: 500 twips became 33 pixels, and 33
    // pixels are 495 twips.
    EXPECT_DOUBLE_EQ(PixelsToTwips(33, 96), 495);
    EXPECT_DOUBLE_EQ(PixelsToTwips(62, 144), 620);
    // Points are 72 to an inch: 8.25 * 96 / 72 is 11, and at 144 DPI 16.5, rounded away from zero
    // to 17. The minus sign makes GDI take the height as that of the characters, not of the whole
    // cell.
    EXPECT_EQ(FontHeightPixels(8.25, 96), -11);
    EXPECT_EQ(FontHeightPixels(8.25, 144), -17);
}

TEST(Colours, SystemColoursCarryTheirIndex) {
    // The top bit marks a system colour and the rest is its index: 0x0F is 15. A plain colour
    // leaves that bit clear.
    EXPECT_TRUE(IsSystemColour(0x8000000F));
    EXPECT_EQ(SystemColourIndex(0x8000000F), 15);
    EXPECT_FALSE(IsSystemColour(0x00FF00));
}

TEST(Centring, TakesExactHalvesAndRoundsOnlyAtTheEnd) {
    // A half goes up, towards the larger number, on both sides of zero: 260.5 becomes 261 and
    // -99.5 becomes -99. A window larger than the space starts at a negative place, so it sticks
    // out equally at both ends.
    EXPECT_EQ(CentredStart(1280, 502), 389);
    EXPECT_EQ(CentredStart(1024, 503), 261);  // 260.5
    EXPECT_EQ(CentredStart(800, 1000), -100);
    EXPECT_EQ(CentredStart(801, 1000), -99);  // -99.5
}

// What a container draws, in the order the kit makes, paints (the first on
// top) and tells them; the rig finds a drawn label by the same order.
TEST(DrawnParts, AreTheContainersWindowlessControlsInTabOrder) {
    // The order is compared as well as the names, since the first part is the one painted on top.
    const WindowDesign& about = dialogs::AboutDesign();
    std::vector<std::wstring_view> names;
    for (const ControlDesign* part : DrawnPartsOf(about, dialogs::about::kIdTitleArea)) names.push_back(part->name);
    EXPECT_EQ(names, (std::vector<std::wstring_view>{L"ICO_RES", L"APPTITLE", L"APPDESP"}));
    for (const ControlDesign* part : DrawnPartsOf(about, kNoContainer)) {
        EXPECT_TRUE(part->windowless);
        EXPECT_EQ(part->container, kNoContainer);
    }
    // The banner is a container to the main window's design, but its parts stand in a design of
    // their own, so this table lists none for it.
    EXPECT_TRUE(DrawnPartsOf(main_window::NetTweakDesign(), main_window::kIdBanner).empty());
}

// Rules that hold within one design; ids may repeat between designs. The order is checked by
// walking the controls as they are made and keeping the ids met so far.
TEST_P(EveryDesign, HasUniqueIdsAndMakesEachContainerBeforeWhatItHolds) {
    const WindowDesign& design = GetParam().design();
    std::set<int> ids;
    for (const auto& control : design.controls) {
        EXPECT_TRUE(ids.insert(control.id).second) << "id twice: " << control.id;
        // The standard ids would let Enter and Esc reach the window as clicks.
        EXPECT_GT(control.id, 2);
    }
    // The controls are made in tab order; a container made later would leave its controls out.
    std::set<int> made;
    // The id is added only after the check, so a control that names itself, or an id that is not
    // in the table, as its container fails as well.
    for (const ControlDesign* control : InTabOrder(design)) {
        if (control->container != kNoContainer) {
            EXPECT_TRUE(made.count(control->container)) << std::string(control->name.begin(), control->name.end());
        }
        made.insert(control->id);
    }
    // No default button at all is allowed; two are not.
    int defaults = 0;
    for (const auto& control : design.controls) defaults += control.isDefault ? 1 : 0;
    EXPECT_LE(defaults, 1);
    // A control drawn by its container has no window to hold a tip, a pointer,
    // the focus or other controls: a label, or a picture that holds nothing.
    for (const auto& control : design.controls) {
        if (!control.windowless) continue;
        const std::string name(control.name.begin(), control.name.end());
        EXPECT_TRUE(control.kind == ControlKind::Label || control.kind == ControlKind::PictureBox ||
                    control.kind == ControlKind::Image)
            << name;
        EXPECT_TRUE(control.page.empty() && control.tooltip.empty() && control.pointer == Pointer::Default) << name;
        EXPECT_FALSE(TakesFocus(control)) << name;
        // Looks through the whole design for a control that names this one as its container.
        for (const auto& inside : design.controls) EXPECT_NE(inside.container, control.id) << name;
    }
}

// In high contrast every text of every design stands on a background of the
// theme's, in the text colour the theme pairs with it: so it reads in any theme.
TEST_P(EveryDesign, ShowsEachTextInTheThemesPairInHighContrast) {
    const WindowDesign& design = GetParam().design();
    const auto system = [](int index) { return kSystemColourFlag | static_cast<Colour>(index); };
    // Each pair is a background and the text colour that goes with it. A text colour from one pair
    // on the background of another fails, even though both are the theme's.
    const std::set<std::pair<Colour, Colour>> pairs = {
        {system(5), system(8)}, {system(15), system(18)}, {system(13), system(14)}};  // window, button, selection
    // Starts at the container itself and goes outwards until one has a back colour; when no
    // further container is found, the window's own colour counts.
    const auto containerColour = [&](int id) {
        for (const ControlDesign* c = FindControl(design, id); c; c = FindControl(design, c->container))
            if (c->backColour) return *c->backColour;
        return design.backColour;
    };
    for (const auto& control : design.controls) {
        if (control.kind != ControlKind::Label && control.kind != ControlKind::TextBox) continue;
        const Colour behind = TextBehind(control, containerColour(control.container));
        // An opaque control with its own colour is filled in its own role, so a heading shows as
        // the selection. Otherwise what lies behind the text is the container's surface, shown as
        // Back.
        const ColourRole backRole = control.backColour && !control.transparent ? BackRole(control) : ColourRole::Back;
        const Colour back = ShownColour(backRole, behind, true);
        const Colour text = ShownColour(TextRole(control), control.foreColour.value_or(0), true, behind);
        EXPECT_TRUE(pairs.count({back, text})) << std::string(control.name.begin(), control.name.end());
    }
}

// A design added to this list is held to both EveryDesign tests. Its name becomes part of the
// test's name, so it may have only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, EveryDesign,
                         ::testing::Values(DesignCase{"NetTweak", main_window::NetTweakDesign},
                                           DesignCase{"Credits", dialogs::CreditsDesign},
                                           DesignCase{"Donation", dialogs::DonationDesign},
                                           DesignCase{"About", dialogs::AboutDesign},
                                           DesignCase{"Banner", controls::BannerDesign}),
                         [](const auto& info) { return std::string(info.param.name); });

// The names met by pressing Tab, or Shift+Tab when backwards, from the first control that takes
// the focus until it comes round again. The count of controls bounds the loop, so an order that
// never returns to the start ends as a wrong list, not a hang. A design with nothing to focus
// gives an empty list.
std::vector<std::wstring_view> TabCycle(const WindowDesign& design, bool backwards) {
    std::vector<std::wstring_view> names;
    const ControlDesign* at = FirstFocus(design);
    const auto all = [](const ControlDesign&) { return true; };
    for (std::size_t i = 0; at && i <= design.controls.size(); ++i) {
        names.push_back(at->name);
        at = NextInTabOrder(design, at, backwards, all);
        if (at == FirstFocus(design)) break;
    }
    return names;
}

// Marks are read from the left: in "a&&&b" the first two make one "&" and the third is the access
// key mark of "b", which leaves "a&b". A lone mark at the end is dropped too.
TEST(CaptionAsRead, DropsTheAccessKeyMarksAndKeepsADoubledOne) {
    const std::pair<std::wstring_view, std::wstring_view> cases[] = {
        {L" Copyrights && Trademark", L" Copyrights & Trademark"},
        {L"&Terms", L"Terms"},
        {L"a&&&b", L"a&b"},
        {L"ends with &", L"ends with "},
        {L"", L""},
    };
    for (const auto& [caption, shown] : cases) EXPECT_EQ(CaptionAsRead(caption), shown) << std::string(caption.begin(), caption.end());
}

// Both directions start from the first control, so the backward list has CMD_AUTHOR first and then
// runs from the last control down.
TEST(TabOrder, FollowsTheTablesAndSkipsWhatTakesNoFocus) {
    using V = std::vector<std::wstring_view>;
    EXPECT_EQ(TabCycle(main_window::NetTweakDesign(), false),
              (V{L"CMD_TWEAK", L"CMD_SERVICE", L"CMD_RESETCMD", L"CMD_LOGOFF"}));
    EXPECT_EQ(TabCycle(dialogs::CreditsDesign(), false), (V{L"CMD_AUTHOR", L"CMD_EXIT", L"CMD_EN", L"CMD_MY"}));
    EXPECT_EQ(TabCycle(dialogs::CreditsDesign(), true), (V{L"CMD_AUTHOR", L"CMD_MY", L"CMD_EN", L"CMD_EXIT"}));
    EXPECT_EQ(TabCycle(dialogs::DonationDesign(), false),
              (V{L"PIC_TITLE", L"ICO_RES", L"PIC_TERMS", L"TXT_DONATION", L"CMDLATER", L"CMDPAYPAL", L"CMDCOFFE"}));
}

// The predicate stands for controls that are disabled or hidden at the moment. CMD_EXIT follows
// CMD_AUTHOR in this design, so refusing it must lead on to CMD_EN.
TEST(TabOrder, PassesOverWhatCannotTakeTheFocusNow) {
    const WindowDesign& design = dialogs::CreditsDesign();
    const ControlDesign* exit = FindControl(design, dialogs::credits::kIdExit);
    const auto noExit = [](const ControlDesign& c) { return c.id != dialogs::credits::kIdExit; };
    EXPECT_EQ(NextInTabOrder(design, FindControl(design, dialogs::credits::kIdAuthor), false, noExit)->name, L"CMD_EN");
    // From a control that has just gone, to the first or last.
    EXPECT_EQ(NextInTabOrder(design, exit, false, noExit)->name, L"CMD_AUTHOR");
    // With no control to start from, going backwards begins at the last one. When every control is
    // refused, the answer is null and the search still ends.
    EXPECT_EQ(NextInTabOrder(design, nullptr, true, noExit)->name, L"CMD_MY");
    EXPECT_EQ(NextInTabOrder(design, nullptr, false, [](const ControlDesign&) { return false; }), nullptr);
}

// A design that marks no button gives null, so a caller has to check before using the result.
TEST(DefaultButton, IsTheOneTheTableMarks) {
    EXPECT_EQ(DefaultButton(main_window::NetTweakDesign()), nullptr);
    EXPECT_EQ(DefaultButton(dialogs::CreditsDesign())->name, L"CMD_EXIT");
    EXPECT_EQ(DefaultButton(dialogs::DonationDesign())->name, L"CMDLATER");
}

TEST(Fonts, AControlWithoutOneTakesItsContainersThenTheWindows) {
    const WindowDesign& donation = dialogs::DonationDesign();
    EXPECT_EQ(EffectiveFont(donation, *FindControl(donation, dialogs::donation::kIdPayPal)), (FontDesign{L"Arial", 8.25, true}));
    EXPECT_EQ(EffectiveFont(donation, *FindControl(donation, dialogs::donation::kIdDonationText)), (FontDesign{L"Tahoma", 8.25}));
    EXPECT_EQ(EffectiveFont(donation, *FindControl(donation, dialogs::donation::kIdSupportTitle)),
              (FontDesign{L"Arial", 14.25, false, 178}));
    const WindowDesign& credits = dialogs::CreditsDesign();
    EXPECT_EQ(EffectiveFont(credits, *FindControl(credits, dialogs::credits::kIdAuthor)), (FontDesign{L"Arial", 8.25}));
}

// The 2 added to each side's length is the border's share, which the designed box must include for
// the picture to be shown whole and unscaled. The sizes are checked after rounding to pixels, as
// the box is built from those.
TEST(Pictures, TheFlagsBoxesHoldTheirPictureAndTheBorderAt96Dpi) {
    const WindowDesign& credits = dialogs::CreditsDesign();
    for (int id : {dialogs::credits::kIdFlagMalay, dialogs::credits::kIdFlagEnglish}) {
        const PixelRect box = ToPixels(FindControl(credits, id)->place, 96);
        EXPECT_EQ(box.Width(), 44 + 2);
        EXPECT_EQ(box.Height(), 28 + 2);
    }
    EXPECT_EQ(ToPixels(FindControl(credits, dialogs::credits::kIdPhoto)->place, 96).Width(), 90);
}

}  // namespace
}  // namespace tolvaro::ui
