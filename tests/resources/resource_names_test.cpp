// Every picture and icon group a design table names is in the resource
// script: a misspelt name would show nothing and say nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "controls/banner_design.h"
#include "dialogs/about_design.h"
#include "dialogs/credits_design.h"
#include "dialogs/donation_design.h"
#include "main_window/net_tweak_design.h"
#include "ui/design.h"

namespace tolvaro {
namespace {

// The names the script gives resources of that type ("100" for a number).
std::set<std::string> NamesOfType(const std::string& type) {
    // A script that cannot be opened fails the expectation and leaves the set empty, and the
    // callers' ASSERT_FALSE on an empty set then stops the test.
    std::ifstream script(TOLVARO_RESOURCE_SCRIPT);
    EXPECT_TRUE(script) << TOLVARO_RESOURCE_SCRIPT;
    std::set<std::string> names;
    for (std::string line; std::getline(script, line);) {
        std::istringstream words(line);
        std::string name, kind;
        // A line such as 100 BITMAP "a.bmp" gives the name 100 and the kind BITMAP. Blank and
        // one-word lines fail the extraction, and the kind must match in exact case.
        if (words >> name >> kind && kind == type) names.insert(name);
    }
    return names;
}

// "#100" names the resource numbered 100.
std::string ResourceName(std::wstring_view name) {
    if (!name.empty() && name.front() == L'#') name.remove_prefix(1);
    // Each wide character is narrowed to one char, which keeps the name intact only while it is
    // ASCII.
    return std::string(name.begin(), name.end());
}

// Both tests walk this list, so a design left out of it is not checked by either.
const ui::WindowDesign& (*const kDesigns[])() = {main_window::NetTweakDesign, dialogs::AboutDesign,
                                                  dialogs::CreditsDesign, dialogs::DonationDesign,
                                                  controls::BannerDesign};

TEST(ResourceNames, EveryPictureOfEveryDesignIsABitmapOfTheResources) {
    const std::set<std::string> bitmaps = NamesOfType("BITMAP");
    ASSERT_FALSE(bitmaps.empty());
    // Counts the pictures checked, so that the test cannot pass by finding none to look up.
    int named = 0;
    for (const auto design : kDesigns) {
        for (const ui::ControlDesign& control : design().controls) {
            if (control.picture.empty()) continue;
            ++named;
            EXPECT_TRUE(bitmaps.count(ResourceName(control.picture)))
                << ResourceName(control.name) << ": " << ResourceName(control.picture);
        }
    }
    EXPECT_GT(named, 0);
}

TEST(ResourceNames, EveryWindowsIconGroupIsAnIconOfTheResources) {
    const std::set<std::string> icons = NamesOfType("ICON");
    ASSERT_FALSE(icons.empty());
    int named = 0;
    for (const auto design : kDesigns) {
        // A null icon group marks a window without one. Of the five designs listed, exactly one
        // must be so for the count below to hold.
        if (!design().icons) continue;
        ++named;
        const std::wstring group(design().icons);
        EXPECT_TRUE(icons.count(ResourceName(group))) << ResourceName(design().name) << ": " << ResourceName(group);
    }
    EXPECT_EQ(named, 4);  // every top-level window
}

}  // namespace
}  // namespace tolvaro
