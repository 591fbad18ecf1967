/*
 * Checks the bag of named design values: how keys are matched, when a read falls back on the
 * caller's default, and when a write stores nothing.
 */
#include "controls/property_bag.h"

#include <gtest/gtest.h>

namespace tolvaro::controls {
namespace {

TEST(PropertyBag, KeysMatchWithoutRegardToCase) {
    const PropertyBag design{{L"subcaption", std::wstring(L"STATUS : Waiting Task")}, {L"BACKCOLOR", 0xFFu}};
    EXPECT_EQ(design.ReadText(L"SubCaption", L"default"), L"STATUS : Waiting Task");
    EXPECT_EQ(design.ReadColour(L"BackColor", 1), 0xFFu);

    PropertyBag saved;
    saved.WriteText(L"SubCaption", L"one", L"");
    saved.WriteText(L"SUBCAPTION", L"two", L"");
    // The second write must replace the first under its other spelling; a second entry would leave
    // the read ambiguous.
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.ReadText(L"subCaption", L""), L"two");
}

TEST(PropertyBag, AMissingKeyOrAValueOfTheOtherKindReadsAsTheDefault) {
    // The key is present but holds a number, which must not be turned into text.
    const PropertyBag design{{L"SubCaption", 7u}};
    EXPECT_EQ(design.ReadText(L"SubCaption", L" Waiting for task.."), L" Waiting for task..");
    EXPECT_EQ(design.ReadColour(L"BackColor", 0x8000000F), 0x8000000Fu);
}

TEST(PropertyBag, AValueEqualToItsDefaultIsNotStored) {
    PropertyBag design;
    design.WriteText(L"SubCaption", L" Waiting for task..", L" Waiting for task..");
    design.WriteColour(L"BackColor", 0x8000000F, 0x8000000F);
    EXPECT_EQ(design.size(), 0u);

    // Writing the default over a stored value takes the entry away.
    design.WriteColour(L"BackColor", 0xFF, 0x8000000F);
    // Proves the entry was there, so that its absence below is the work of the second write.
    ASSERT_TRUE(design.Contains(L"backcolor"));
    design.WriteColour(L"BackColor", 0x8000000F, 0x8000000F);
    EXPECT_FALSE(design.Contains(L"BackColor"));
}

}  // namespace
}  // namespace tolvaro::controls
