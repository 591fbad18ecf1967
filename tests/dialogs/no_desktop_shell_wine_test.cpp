// Run where the desktop's shell cannot be reached (see CMakeLists.txt), as
// when the user's Explorer has ended: the elevated program opens no page.
#include <gtest/gtest.h>

#include "dialogs/web_addresses.h"
#include "donation_fixture.h"
#include "ui/open_page.h"

namespace tolvaro::dialogs {
namespace {

// Where the desktop's shell cannot be reached, the elevated program opens no
// page of its own: a box over the dialog holds the address instead.
TEST_F(DonationDialog, WithoutTheDesktopsShellAPageIsNotOpenedElevatedAndABoxHoldsItsAddress) {
    HWND donation = StartDonation();
    ASSERT_TRUE(donation);
    run.Click(Control(donation, donation::kIdCoffee));
    const auto box = NextBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, ui::PageNotOpenedMessage(address::kBuyMeACoffee));
    EXPECT_EQ(box->icon, rig::BoxIcon::Information);
    // It was asked for and refused before the box came: no browser was started.
    EXPECT_TRUE(rig::OpenedPages(log).empty());
    EXPECT_TRUE(Starts().empty());
    ASSERT_TRUE(run.Answer(*box, IDOK));
    EXPECT_TRUE(::IsWindowVisible(donation));
}

}  // namespace
}  // namespace tolvaro::dialogs
