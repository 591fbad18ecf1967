/*
 * Checks the status line's rules as plain functions, without a window. A written text becomes the
 * shown line with one blank in front; reading it back and copying it both start from that line.
 * Properties go from a PropertyBag to the shown text and colour and back, and the layout is worked
 * out in twips from the control's size and the label's height.
 */
#include "controls/status_line_rules.h"

#include <gtest/gtest.h>

namespace tolvaro::controls {
namespace {

struct TextCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    std::wstring written;
    std::wstring shown;
    std::wstring readBack;
    std::wstring copied;
};

class StatusLineText : public ::testing::TestWithParam<TextCase> {};

TEST_P(StatusLineText, ShowsOneBlankReadsTwoAndCopiesWithoutTheEndBlanks) {
    const TextCase& c = GetParam();
    const std::wstring shown = LineOfSubCaption(c.written);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(SubCaptionOf(shown), c.readBack);
    EXPECT_EQ(CopiedTextOf(shown), c.copied);
}

// In OnlyBlanks the three blanks are shown as four and read back as five, while the copy is empty.
// InnerBlanks keeps the two blanks after the colon: only those at the ends are cut.
INSTANTIATE_TEST_SUITE_P(
    Texts, StatusLineText,
    ::testing::Values(TextCase{"Empty", L"", L" ", L"  ", L""},
                      TextCase{"Status", L"STATUS : Waiting Task", L" STATUS : Waiting Task",
                               L"  STATUS : Waiting Task", L"STATUS : Waiting Task"},
                      TextCase{"InnerBlanks", L"Stop Services :  Netman  ", L" Stop Services :  Netman  ",
                               L"  Stop Services :  Netman  ", L"Stop Services :  Netman"},
                      TextCase{"OnlyBlanks", L"   ", L"    ", L"     ", L""}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(StatusLineProperties, TheMainWindowsDesignShowsItsTextWithoutABlankOnTheButtonFace) {
    // The text of a design is taken as it stands; the blank is added only when a text is written.
    const auto properties = ReadStatusLineProperties(PropertyBag{{L"subcaption", L"STATUS : Waiting Task"}});
    EXPECT_EQ(properties.shownText, L"STATUS : Waiting Task");
    EXPECT_EQ(properties.backColor, 0x8000000Fu);
}

TEST(StatusLineProperties, ADesignWithoutEntriesGivesTheDefaults) {
    const auto properties = ReadStatusLineProperties(PropertyBag{});
    EXPECT_EQ(properties.shownText, L" Waiting for task..");
    EXPECT_EQ(properties.backColor, 0x8000000Fu);

    PropertyBag saved;
    WriteStatusLineProperties(properties, saved);
    // Values equal to the defaults are not stored, so the bag stays empty.
    EXPECT_EQ(saved.size(), 0u);
}

TEST(StatusLineProperties, SavingThenReadingADesignKeepsExactlyOneBlank) {
    PropertyBag saved;
    WriteStatusLineProperties({LineOfSubCaption(L"Ready"), 0x00FF00}, saved);
    EXPECT_EQ(saved.ReadText(L"SubCaption", L""), L" Ready");
    EXPECT_EQ(saved.ReadColour(L"BackColor", 0), 0x00FF00u);

    // Reading adds no second blank, so a design can be saved and read any number of times.
    const auto read = ReadStatusLineProperties(saved);
    EXPECT_EQ(read.shownText, L" Ready");
    EXPECT_EQ(read.backColor, 0x00FF00u);
}

TEST(StatusLineLayout, PlacesTheMainWindowsLabelAndSpansTheRule) {
    // labelTop is 495 / 2 - 195 / 2 = 150, and the label's width is 7440 - 300 = 7140.
    const StatusLineLayout layout = ComputeStatusLineLayout(7440, 495, 195);
    EXPECT_DOUBLE_EQ(layout.labelTop, 150);
    EXPECT_DOUBLE_EQ(layout.labelLeft, 100);
    ASSERT_TRUE(layout.labelWidth);
    EXPECT_DOUBLE_EQ(*layout.labelWidth, 7140);
    EXPECT_DOUBLE_EQ(layout.ruleEnd, 7440);
}

TEST(StatusLineLayout, EachHalfKeepsItsFraction) {
    // 400/2 - 195/2: whole-number halves would give 103.
    EXPECT_DOUBLE_EQ(ComputeStatusLineLayout(1000, 400, 195).labelTop, 102.5);
}

TEST(StatusLineLayout, AControlNarrowerThan300TwipsLeavesTheLabelWidthButStillSetsTheRule) {
    const StatusLineLayout layout = ComputeStatusLineLayout(225, 495, 195);
    // 225 - 300 is negative, so there is no width to set and the caller keeps the one it has; the
    // other places are still computed.
    EXPECT_FALSE(layout.labelWidth);
    EXPECT_DOUBLE_EQ(layout.labelLeft, 100);
    EXPECT_DOUBLE_EQ(layout.labelTop, 150);
    EXPECT_DOUBLE_EQ(layout.ruleEnd, 225);
}

}  // namespace
}  // namespace tolvaro::controls
