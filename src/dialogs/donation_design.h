#pragma once
// FRM_DONATION, the donation dialog: its design and its text.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/design.h"

namespace tolvaro::dialogs {

namespace donation {
enum DonationId : int {
    kIdTitleArea = 300,  // PIC_TITLE
    kIdDonationPicture,  // ICO_RES
    kIdSupportTitle,     // APPTITLE
    kIdSupportLine,      // APPDESP
    kIdTermsArea,        // PIC_TERMS
    kIdThanksStrip,      // Label22
    kIdDonationText,     // TXT_DONATION
    kIdPayPal,           // CMDPAYPAL
    kIdCoffee,           // CMDCOFFE
    kIdLater,            // CMDLATER
};
}  // namespace donation

const ui::WindowDesign& DonationDesign();

// The pieces of the donation text in the order they are put in; each but the
// last is followed by kDonationBreak.
std::span<const std::wstring_view> DonationPieces();
inline constexpr std::wstring_view kDonationBreak = L"\r\n\r\n";
// The same, each with its break: as they go in at the text box's caret.
std::vector<std::wstring> DonationTextPieces();

}  // namespace tolvaro::dialogs
