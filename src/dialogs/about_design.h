#pragma once
// SDK_ABOUT, the About dialog: its design, the texts it composes from the
// product's identity, its terms, its title block and its small actions.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/product_identity.h"
#include "platform/text.h"
#include "ui/design.h"

namespace tolvaro::dialogs {

namespace about {
enum AboutId : int {
    kIdTitleArea = 400,       // PIC_TITLE
    kIdProductPicture,        // ICO_RES
    kIdName,                  // APPTITLE
    kIdDescription,           // APPDESP
    kIdAccount,               // IMG_ACCOUNT
    kIdInfoPanel,             // PIC_APPSINFO
    kIdTermsPanel,            // PIC_TERMS
    kIdButtonRow,             // PIC_BMENU
    kIdTermsButton,           // CMD_TERM
    kIdInfoButton,            // CMD_ABOUT
    kIdUpdaterButton,         // CMD_UPDATEDEL
    kIdCloseButton,           // CMD_CLOSE
    kIdHeadProductInfo,       // Label3
    kIdHeadName,              // Label2
    kIdHeadVersion,           // Label7
    kIdProduct,               // APPPRODUCT
    kIdVersion,               // APPVERSION
    kIdHeadBuildDate,         // Label12
    kIdBuildDate,             // LBL_COMDATE
    kIdHeadCompany,           // Label1
    kIdCompany,               // APPCOMPANY
    kIdHeadComments,          // Label4
    kIdComments,              // APPCOMMENTS
    kIdHeadDevCode,           // Label6
    kIdDevCode,               // APPDEV
    kIdHeadCopyright,         // Label5
    kIdCopyTrade,             // APPCOPYTRADE
    kIdHeadPath,              // Label11
    kIdProgramPath,           // LBL_PATHRUN
    kIdHeadAttribution,       // Label10
    kIdAttribution,           // Label9
    kIdHeadWebsite,           // Label8
    kIdHeadBlog,              // Label14
    kIdWebsite,               // LBL_WEBVESTMOOR
    kIdBlog,                  // LBL_BLOGVESTMOOR
    kIdDevMalaysia,           // LBL_DEVMALAYSIA
    kIdMalaysiaFlag,          // Image1
    kIdTermsHeading,          // Label22
    kIdTermsText,             // TXT_TERM
    kIdServerMenu,            // MNU_SERVER
    kIdServerDefault,         // CMD_VMOORSERVER(0)
    kIdServerMirror,          // CMD_VMOORSERVER(1)
};
}  // namespace about

const ui::WindowDesign& AboutDesign();

// The texts the load handler sets, in its order after the caption.
struct AboutTexts {
    std::wstring caption;
    std::wstring comments;
    std::wstring version;
    std::wstring title;
    std::wstring description;
    std::wstring copyTrade;
    std::wstring devCode;
    std::wstring company;
    std::wstring product;
    std::wstring programPath;
};

AboutTexts ComposeAboutTexts(const ProductIdentity& product);

// The build date as written in the sources, read under the user's settings.
inline constexpr std::wstring_view kBuildDateText = L"05/06/2026";
// The long date, then the date as written, in brackets.
std::wstring BuildDateLine(std::wstring_view longDate);

struct BuildDay {
    int year, month, day;
    bool operator==(const BuildDay&) const = default;
};
// A date of three numbers read in the order of the user's short-date pattern
// (as the locale gives it: "M/d/yyyy", "dd/MM/yyyy", "dd.MM.yyyy"): day and
// month as the pattern orders them, the year the number written in full,
// last or first; nothing when the text is no such date, or no day of the
// calendar.
std::optional<BuildDay> ReadShortDate(std::wstring_view text, std::wstring_view shortDatePattern);

inline constexpr std::wstring_view kHiddenDialogHint = L"Right click again on me , and see the hidden dialog.";

// The terms, in the pieces that go in at the text box's caret one after another.
std::vector<std::wstring> TermsPieces();

// The text up to and including its last backslash; empty when it has none.
std::wstring FolderPart(std::wstring_view path);
// The folder Explorer opens for a click on the program path.
std::wstring ExplorerFolder(std::wstring_view programFolder, std::wstring_view pathText,
                            bool candidateExists);

// Where the administrator status shows.
std::wstring_view AdministratorText(bool administrator);

// The updater program beside this one, and what its deletion reports.
inline constexpr std::wstring_view kUpdaterFileName = L"Pivlet.exe";
inline constexpr std::wstring_view kUpdaterDeleted = L"Success delete file Updater for new Updater client";
inline constexpr std::wstring_view kUpdaterMissing =
    L"Sorry ,file Updater is missing.Please downloading a new Updater via menu";
std::wstring UpdaterNotDeleted(std::wstring_view reason);

// The server menu: what an item sets, and the message that follows.
std::wstring_view ServerAddress(int itemId);
std::wstring ServerChosenMessage(int itemId);

// The download address last chosen in the server menu, for the life of the
// process; empty until then.
const std::wstring& UpdaterDownloadUrl();
void SetUpdaterDownloadUrl(std::wstring_view address);

}  // namespace tolvaro::dialogs
