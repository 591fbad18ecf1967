/*
 * Opens the donation dialog in the dialog host instead of the whole program, and holds the
 * complete text that its text box is expected to contain.
 */
#pragma once
// The donation dialog as the dialog host opens it through the kit, and its text.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "dialogs/donation_design.h"
#include "dialogs/web_addresses.h"

namespace tolvaro::dialogs {

// Compared character for character, so the missing spaces after some full stops belong to it. Its
// length also serves as the expected caret position, where each \r\n counts as two characters.
inline constexpr wchar_t kDonationText[] =
    L"We are always committed to providing our support by developing some great software for users out there."
    L"\r\n\r\n"
    L"To develop an app with new ideas, ongoing costs and efforts.It may not be able to accommodate this free "
    L"software continuation for the future."
    L"\r\n\r\n"
    L"Therefore we open a donation program to cover our costs and efforts to build this great freeware software. "
    L"However it is still free to use, it does not require a license or buy our software for a few hundred dollars."
    L"\r\n\r\n"
    L"It's free and we need it your support to provide donations according to your ability as an effort to help us "
    L"build more useful software for you and community in the future.At last we decided to open a donation platform "
    L"using Paypal."
    L"\r\n\r\n"
    L"As a user, you can donate as much as you want, and we will take it as a tribute to our efforts to make our free "
    L"software product better and useful in the future."
    L"\r\n\r\n"
    L"Sincerely, from Pellorin Enterprise. Ardeno Corvel Maratine";

class DonationDialog : public DialogTest {
protected:
    // The host looks for this word in its arguments. The result is null if the host doesn't start
    // or no window with the caption appears within 20 seconds, so tests assert it first.
    HWND StartDonation() { return StartHost(L"donation", pinned::kDonationCaption); }
};

}  // namespace tolvaro::dialogs
