/*
 * Checks the main window's design data without opening a window. The tests look controls up by id
 * in NetTweakDesign() and follow its tab order, scale their places to pixels, and resolve their
 * fonts. The last test covers what is kept per command id: which buttons have a reset command, a
 * finished status and a help text.
 */
#include "main_window/net_tweak_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tolvaro::main_window {
namespace {

using namespace ui;

TEST(NetTweakDesign, BandsTouchAndFitTheClientAreaAtEveryDpi) {
    const WindowDesign& design = NetTweakDesign();
    for (int dpi : {96, 120, 144, 192}) {
        const PixelRect banner = ToPixels(FindControl(design, kIdBanner)->place, dpi);
        const PixelRect picture = ToPixels(FindControl(design, kIdPicture)->place, dpi);
        const PixelRect status = ToPixels(FindControl(design, kIdStatusLine)->place, dpi);
        // Exact equality, as edges that round apart at one DPI would leave a gap or an overlap
        // between bands.
        EXPECT_EQ(banner.bottom, picture.top) << dpi;
        EXPECT_EQ(picture.bottom, status.top) << dpi;
        EXPECT_LE(status.bottom, TwipsToPixels(design.clientHeight, dpi)) << dpi;
        for (int id : {kIdResetCmd, kIdService, kIdLogOff, kIdTweak}) {
            const PixelRect button = ToPixels(FindControl(design, id)->place, dpi);
            // Compared with the picture's width and height, not its right and bottom edges: button
            // places count from the picture's own corner.
            EXPECT_LE(button.right, picture.Width()) << dpi;
            EXPECT_LE(button.bottom, picture.Height()) << dpi;
        }
    }
}

TEST(NetTweakDesign, TabMovesThroughTheButtonsInTheirOwnOrder) {
    std::vector<std::wstring> buttons;
    std::vector<int> created;
    for (const ControlDesign* control : InTabOrder(NetTweakDesign())) {
        // A container is made before what it holds.
        if (control->container != kNoContainer) {
            EXPECT_NE(std::find(created.begin(), created.end(), control->container), created.end())
                << std::wstring(control->name);
        }
        // Recorded after the check above, so a control naming itself as container fails too.
        created.push_back(control->id);
        if (control->kind == ControlKind::CommandButton) buttons.emplace_back(control->caption);
    }
    // The blank after "Run All Command" belongs to the caption.
    EXPECT_EQ(buttons, (std::vector<std::wstring>{L"Run All Command ", L"Restart Windows Services ONLY",
                                                  L"Run Reset Command ONLY", L"Logoff Windows ONLY"}));
}

TEST(NetTweakDesign, FontsComeFromTheControlOrItsContainer) {
    const WindowDesign& design = NetTweakDesign();
    EXPECT_TRUE(EffectiveFont(design, *FindControl(design, kIdLabel)).bold);
    const FontDesign button = EffectiveFont(design, *FindControl(design, kIdTweak));
    EXPECT_EQ(button.face, L"Arial");
    EXPECT_DOUBLE_EQ(button.points, 8.25);
    EXPECT_FALSE(button.bold);
}

TEST(NetTweakDesign, OnlyTheThreeResetCommandsAskAndOnlyTwoWriteTheirStatus) {
    EXPECT_EQ(FindResetCommand(kIdLogOff), nullptr);
    ASSERT_NE(FindResetCommand(kIdTweak), nullptr);
    // Running everything has a reset command but leaves the status line without a finished text.
    EXPECT_FALSE(FindResetCommand(kIdTweak)->doneStatus.has_value());
    EXPECT_TRUE(FindResetCommand(kIdResetCmd)->doneStatus.has_value());
    EXPECT_TRUE(FindResetCommand(kIdService)->doneStatus.has_value());
    EXPECT_TRUE(HelpText(kIdLabel).empty());
}

}  // namespace
}  // namespace tolvaro::main_window
