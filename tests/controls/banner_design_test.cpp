/*
 * Checks the banner's layout arithmetic and its two texts without creating a window. Each layout
 * case gives LayOutBanner a banner size with fixed picture sizes and compares the places as
 * doubles, fractions included; the text test changes one product description between two calls.
 */
#include "controls/banner_design.h"

#include <gtest/gtest.h>

namespace tolvaro::controls {
namespace {

TEST(BannerLayout, HalvesForThePicturesQuartersForTheTitleTakenExactly) {
    struct Case {
        double width, height, titleHeight;
        double pictureTop, donateLeft, donateTop, titleTop;
    };
    // 615 and 495 square pictures; the title beside the product picture at 915.
    const Case cases[] = {
        {7440, 795, 330, 90, 6745, 150, 116.25},
        {9000, 795, 330, 90, 8305, 150, 116.25},   // wider: still 200 from the right edge
        {3000, 795, 345, 90, 2305, 150, 112.5},
        {7440, 1000, 330, 192.5, 6745, 252.5, 167.5},
    };
    for (const Case& c : cases) {
        // First case: the pictures start at (795 - 615) / 2 = 90 and (795 - 495) / 2 = 150, the
        // title at 795 / 4 - 330 / 4 = 116.25, the right picture at 7440 - 200 - 495 = 6745.
        const TitleBlockPlaces places = LayOutBanner(c.width, c.height, 615, 615, 495, 495, c.titleHeight);
        EXPECT_DOUBLE_EQ(places.pictureLeft, 200);
        EXPECT_DOUBLE_EQ(places.pictureTop, c.pictureTop);
        EXPECT_DOUBLE_EQ(places.rightLeft, c.donateLeft);
        EXPECT_DOUBLE_EQ(places.rightTop, c.donateTop);
        EXPECT_DOUBLE_EQ(places.titleLeft, 915);
        EXPECT_DOUBLE_EQ(places.titleTop, c.titleTop);
        EXPECT_DOUBLE_EQ(places.descriptionLeft, 915);
        EXPECT_DOUBLE_EQ(places.descriptionTop, c.titleTop + c.titleHeight);
    }
}

TEST(BannerTexts, TitleAndDescriptionShowTheProductAsWritten) {
    ProductIdentity product;
    product.productName = L"Tolvaro";
    product.major = 1;
    product.revision = 812;
    product.fileDescription = L"Reset network settings";
    EXPECT_EQ(TitleText(product), L" Tolvaro 1.0.812");
    EXPECT_EQ(DescriptionText(product), L"  Reset network settings");
    // A single & in a Windows label marks an access key, so the text must double it to show one.
    product.fileDescription = L"Reset & repair";
    EXPECT_EQ(DescriptionText(product), L"  Reset && repair");
}

}  // namespace
}  // namespace tolvaro::controls
