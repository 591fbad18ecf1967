// The donation dialog, opened through the kit by the dialog host and driven
// from outside under Wine.
#include <gtest/gtest.h>

#include "dialogs/web_addresses.h"
#include "donation_fixture.h"

namespace tolvaro::dialogs {
namespace {

TEST_F(DonationDialog, OpensWithItsTextWhichIsThereOnceAlsoWhenShownAgain) {
    HWND donation = StartDonation();
    ASSERT_TRUE(donation);
    HWND text = Control(donation, donation::kIdDonationText);
    EXPECT_EQ(Text(text), kDonationText);
    const LONG style = ::GetWindowLongW(donation, GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & (WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_TRUE(::GetWindow(donation, GW_OWNER) == nullptr);
    // At 96 DPI a pixel is 15 twips, so this is a client area of 381 by 342 pixels.
    ExpectClientArea(donation, 5715, 5130);
    // The captions are matched exactly, including the leading space of the thanks strip.
    for (auto [id, caption] : {std::pair{donation::kIdSupportTitle, L"Support us"}, {donation::kIdSupportLine, L"Thank you,for your support."},
                               {donation::kIdThanksStrip, L" Thank you,for your support."},
                               {donation::kIdPayPal, L"Paypal Donation Webpage"}, {donation::kIdCoffee, L"Buy Me a Coffee"},
                               {donation::kIdLater, L"Thank you i will donate later"}})
        EXPECT_EQ(Text(donation, id), caption);

    // Read-only but selectable and scrollable; the insertion point after the signature.
    const LONG textStyle = ::GetWindowLongW(text, GWL_STYLE);
    EXPECT_TRUE(textStyle & ES_READONLY);
    EXPECT_TRUE(textStyle & ES_MULTILINE);
    EXPECT_TRUE(textStyle & WS_VSCROLL);
    // EM_GETSEL is a system message, so Windows carries the two values back from the host's
    // process. The first call reads the caret as the dialog left it; selecting everything then
    // shows that the text can be selected to its full length.
    DWORD start = 0, end = 0;
    ::SendMessageW(text, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(end, std::wstring_view(kDonationText).size());
    ::SendMessageW(text, EM_SETSEL, 0, -1);
    ::SendMessageW(text, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(end - start, std::wstring_view(kDonationText).size());

    // Returns only after the host has signalled that the second show is done, so the checks below
    // see its result.
    ASSERT_TRUE(ShowAgain(donation, rig::kShowDonation));
    // The same single handle means the second show reused the open window instead of adding
    // another.
    EXPECT_EQ(VisibleWindows(), std::vector<HWND>{donation});
    EXPECT_EQ(Text(text), kDonationText);  // not loaded again
}

TEST_F(DonationDialog, EachDonationButtonOpensItsPageAndTheDialogStays) {
    HWND donation = StartDonation();
    ASSERT_TRUE(donation);
    // One at a time: browsers started together record in any order.
    std::vector<std::wstring> expected;
    // Coffee comes twice, to show that a button still works after it and the other one have been
    // used.
    const std::pair<int, std::wstring_view> clicks[] = {
        {donation::kIdCoffee, address::kBuyMeACoffee}, {donation::kIdPayPal, address::kPayPalDonation}, {donation::kIdCoffee, address::kBuyMeACoffee}};
    for (const auto& [button, page] : clicks) {
        run.Click(Control(donation, button));
        expected.emplace_back(page);
        // The expected list grows with each click, to one, two and then three pages, and waiting
        // for that many keeps the next click from overtaking this one.
        EXPECT_EQ(rig::WaitForOpenedPages(log, expected.size()), expected);
    }
    ::Sleep(500);
    // After the pause, a click that had opened its page twice would show here as an extra entry.
    EXPECT_EQ(rig::OpenedPages(log), expected);
    EXPECT_TRUE(::IsWindowVisible(donation));
    // The later button closes the dialog, and with its last window gone the host ends.
    run.Click(Control(donation, donation::kIdLater));
    EXPECT_TRUE(run.WaitForExit(10000));
}

}  // namespace
}  // namespace tolvaro::dialogs
