/*
 * Lays out the donation window as constant tables, with no drawing or click handling here.
 * DonationDesign hands out kDonation, which refers to kControls; its entries name in turn the page
 * a button opens or the function that supplies the text box's contents. DonationDialog passes this
 * design to its base class and adds nothing of its own. The tables refer to each other without
 * copying, so fonts and controls must be defined before the window that uses them.
 */
#include "dialogs/donation_design.h"

#include <iterator>

#include "dialogs/web_addresses.h"

namespace tolvaro::dialogs {
namespace {

using namespace donation;

using namespace ui;

// Blue, green, red from the high byte down, as in a Windows COLORREF: red 0xFF, green 0x80 and
// blue 0 give orange. Written in RGB order the same number would be a blue.
constexpr Colour kOrange = 0x000080FF;
constexpr FontDesign kArial{L"Arial", 8.25};
constexpr FontDesign kArialBold{L"Arial", 8.25, true};
constexpr FontDesign kTitleFont{L"Arial", 14.25, false, 178};
constexpr FontDesign kTahoma{L"Tahoma", 8.25};

// Top to bottom. The picture boxes take the focus, the labels do not, so the
// focus starts on the title area. Their captions, which they do not draw, name
// them for screen readers.
constexpr ControlDesign kControls[] = {
    {.name = L"PIC_TITLE", .kind = ControlKind::PictureBox, .id = kIdTitleArea, .place = {0, 0, 5715, 795},
     .tabIndex = 0, .caption = L"Support us", .backColour = kWhite, .tabStop = true},
    {.name = L"ICO_RES", .kind = ControlKind::PictureBox, .id = kIdDonationPicture, .container = kIdTitleArea,
     .place = {120, 120, 615, 615}, .tabIndex = 1, .caption = L"Donation",
     .backColour = kWhite, .picture = L"DONATION", .tabStop = true},
    {.name = L"APPTITLE", .kind = ControlKind::Label, .id = kIdSupportTitle, .container = kIdTitleArea,
     .place = {840, 120, 1380, 330}, .tabIndex = 2, .caption = L"Support us", .font = kTitleFont, .autoSize = true,
     .transparent = true, .windowless = true},
    {.name = L"APPDESP", .kind = ControlKind::Label, .id = kIdSupportLine, .container = kIdTitleArea,
     .place = {840, 480, 2025, 210}, .tabIndex = 3, .caption = L"Thank you,for your support.", .font = kArial,
     .autoSize = true, .transparent = true, .windowless = true},
    {.name = L"PIC_TERMS", .kind = ControlKind::PictureBox, .id = kIdTermsArea, .place = {0, 795, 5715, 4335},
     .tabIndex = 4, .caption = L"Thank you,for your support.", .font = kArialBold, .backColour = kWhite,
     .tabStop = true},
    // Wider than the window, so that the strip runs across it.
    {.name = L"Label22", .kind = ControlKind::Label, .id = kIdThanksStrip, .container = kIdTermsArea,
     .place = {0, 0, 10000, 255}, .tabIndex = 6, .caption = L" Thank you,for your support.", .font = kArialBold,
     .backColour = kOrange, .foreColour = kWhite, .windowless = true},
    {.name = L"TXT_DONATION", .kind = ControlKind::TextBox, .id = kIdDonationText, .container = kIdTermsArea,
     .place = {120, 360, 5415, 2655}, .tabIndex = 5, .font = kTahoma, .multiLine = true, .readOnly = true,
     .verticalScroll = true, .pieces = DonationTextPieces},
    {.name = L"CMDPAYPAL", .kind = ControlKind::CommandButton, .id = kIdPayPal, .container = kIdTermsArea,
     .place = {120, 3120, 2700, 500}, .tabIndex = 8, .caption = L"Paypal Donation Webpage", .font = kArialBold,
     .page = address::kPayPalDonation},
    {.name = L"CMDCOFFE", .kind = ControlKind::CommandButton, .id = kIdCoffee, .container = kIdTermsArea,
     .place = {2880, 3120, 2700, 500}, .tabIndex = 9, .caption = L"Buy Me a Coffee", .font = kArialBold,
     .page = address::kBuyMeACoffee},
    {.name = L"CMDLATER", .kind = ControlKind::CommandButton, .id = kIdLater, .container = kIdTermsArea,
     .place = {120, 3720, 5480, 500}, .tabIndex = 7, .caption = L"Thank you i will donate later", .font = kArialBold,
     .isDefault = true, .closes = true},
};

// The client area is exactly the two picture boxes stacked: 795 for the title area plus 4335 for
// the terms area makes 5130, both 5715 wide. Change one height and the lower box's top, its height
// or this total must follow. Contained controls count from their box's corner, so the last button
// ends at 3720 + 500 = 4220, inside the 4335.
constexpr WindowDesign kDonation{.name = L"FRM_DONATION",
                                 .className = L"TolvaroDonation",
                                 .designCaption = L"Donation",
                                 .clientWidth = 5715,
                                 .clientHeight = 5130,
                                 .backColour = kWhite,
                                 .font = kArial,
                                 .controls = kControls,
                                 .minimiseBox = true,
                                 .maximiseBox = false,
                                 .icons = L"ZDONATE"};

// Six pieces: literals that follow each other without a comma are joined into one. A comma lost
// between two pieces therefore merges them silently and drops the break between them. The pieces
// carry no line breaks of their own; DonationTextPieces adds those.
constexpr std::wstring_view kPieces[] = {
    L"We are always committed to providing our support by developing some great software for users out there.",
    L"To develop an app with new ideas, ongoing costs and efforts.It may not be able to accommodate this free "
    L"software continuation for the future.",
    L"Therefore we open a donation program to cover our costs and efforts to build this great freeware software. "
    L"However it is still free to use, it does not require a license or buy our software for a few hundred dollars.",
    L"It's free and we need it your support to provide donations according to your ability as an effort to help us "
    L"build more useful software for you and community in the future.At last we decided to open a donation platform "
    L"using Paypal.",
    L"As a user, you can donate as much as you want, and we will take it as a tribute to our efforts to make our free "
    L"software product better and useful in the future.",
    L"Sincerely, from Pellorin Enterprise. Ardeno Corvel Maratine",
};

}  // namespace

// The reference stays valid for the whole run, as the table has static storage.
const WindowDesign& DonationDesign() { return kDonation; }
// A view of the table itself, without breaks; nothing is copied.
std::span<const std::wstring_view> DonationPieces() { return kPieces; }

// The text box entry in kControls holds this function, not its result, so the strings are built
// anew at each call and belong to the caller.
std::vector<std::wstring> DonationTextPieces() {
    std::vector<std::wstring> pieces;
    for (std::size_t i = 0; i < std::size(kPieces); ++i) {
        // A wide string is made from a view only explicitly, which emplace_back does and push_back
        // would not.
        pieces.emplace_back(kPieces[i]);
        // With six pieces, indexes 0 to 4 get the break and 5 does not, so the text does not end
        // in blank lines.
        if (i + 1 < std::size(kPieces)) pieces.back() += kDonationBreak;
    }
    return pieces;
}

}  // namespace tolvaro::dialogs
