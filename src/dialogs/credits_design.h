#pragma once
// FRM_OLDCREDIT, the credits dialog: its design, its two languages and the memory line.
#include <optional>
#include <string>
#include <string_view>

#include "ui/design.h"

namespace tolvaro::dialogs {

namespace credits {
enum CreditsId : int {
    kIdHeader = 200,  // LBL_HEADER
    kIdRuleTop,       // Shape2
    kIdMemory,        // LBL_MEMORY
    kIdRuleBottom,    // Shape1
    kIdPhoto,         // PIC_ARDENO
    kIdCredit,        // LBL_CREDIT
    kIdAuthor,        // CMD_AUTHOR
    kIdFlagMalay,     // CMD_MY
    kIdFlagEnglish,   // CMD_EN
    kIdExit,          // CMD_EXIT
    kIdMenuMain,      // C1
    kIdMenuBlog,      // CMD_WEB
    kIdMenuFacebook,  // CMD_FB
    kIdMenuYoutube,   // CMD_YT
    kIdMenuAboutMe,   // CMD_BLOG
};
}  // namespace credits

const ui::WindowDesign& CreditsDesign();

// The texts of one language.
struct CreditsTexts {
    std::wstring_view memoryLeadIn;
    std::wstring_view memoryBeforeNumber;
    std::wstring_view memoryEnd;
    std::wstring_view exitCaption;
    std::wstring_view header;
    std::wstring_view caption;
    std::wstring_view paragraph1;
    std::wstring_view paragraph2;
    std::wstring_view paragraph3Start;  // up to the addresses
    std::wstring_view feedbackWelcome;  // after them
};

const CreditsTexts& EnglishCredits();
const CreditsTexts& MalayCredits();

struct CalendarDate {
    int year;
    int month;
    int day;
};

// The memory line for that day: dd, mm and yyyy joined by the locale's date
// separator, then the calendar years since 2003.
std::wstring MemoryLine(const CreditsTexts& texts, CalendarDate today, std::wstring_view dateSeparator);
// The three paragraphs with a blank line between them.
std::wstring CreditText(const CreditsTexts& texts);

// The page a menu item opens, or nothing for any other id.
std::optional<std::wstring_view> PageOfMenuItem(int id);

}  // namespace tolvaro::dialogs
