// The donation dialog's keyboard under Wine, by real keys (run alone).
#include <gtest/gtest.h>

#include "dialogs/web_addresses.h"
#include "donation_fixture.h"

namespace tolvaro::dialogs {
namespace {

using DonationByHand = DonationDialog;

// Enter is sent while the title area has the focus, so whatever it presses is the dialog's default
// button and not a focused one.
TEST_F(DonationByHand, EscDoesNothingAndEnterPressesTheDefaultButtonAsItOpens) {
    HWND donation = StartDonation();
    ASSERT_TRUE(donation);
    ASSERT_TRUE(FocusComesTo(Control(donation, donation::kIdTitleArea)));
    ASSERT_TRUE(run.PressKey(donation, VK_ESCAPE));
    ::Sleep(500);
    // The half second before this gives Esc time to act; a window that is still visible shows the
    // key was ignored.
    EXPECT_TRUE(::IsWindowVisible(donation));
    ASSERT_TRUE(run.PressKey(donation, VK_RETURN));
    EXPECT_TRUE(run.WaitForExit(10000));
    // The host ends when its last window closes, so its exit with no page recorded means that
    // Enter closed the dialog without opening a donation page.
    EXPECT_TRUE(rig::OpenedPages(log).empty());
}

TEST_F(DonationByHand, TabFollowsTheTableAndEnterPressesTheFocusedButton) {
    HWND donation = StartDonation();
    ASSERT_TRUE(donation);
    const int order[] = {donation::kIdTitleArea, donation::kIdDonationPicture, donation::kIdTermsArea, donation::kIdDonationText, donation::kIdLater, donation::kIdPayPal};
    for (int id : order) {
        ASSERT_TRUE(FocusComesTo(Control(donation, id))) << id;
        // No Tab at the last stop: the focus has to stay on the PayPal button for the Enter after
        // the loop.
        if (id != donation::kIdPayPal) {
            ASSERT_TRUE(run.PressKey(donation, VK_TAB));
        }
    }
    ASSERT_TRUE(run.PressKey(donation, VK_RETURN));
    EXPECT_EQ(rig::WaitForOpenedPages(log, 1), std::vector<std::wstring>{std::wstring(address::kPayPalDonation)});
    EXPECT_TRUE(::IsWindowVisible(donation));
}

}  // namespace
}  // namespace tolvaro::dialogs
