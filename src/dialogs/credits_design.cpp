/*
 * Holds the credits window as constant tables and builds the two texts that need composing. The
 * control and menu tables feed one window design, and each language is one set of text pieces, so
 * switching language means passing another set to the same functions. MemoryLine joins its pieces
 * around a date and a count of years, while CreditText joins the paragraphs and the mail
 * addresses. Menu items carry the page they open, which PageOfMenuItem reads back by id. Nothing
 * here changes at run time or reads the clock, so the caller supplies the date and separator.
 */
#include "dialogs/credits_design.h"

#include <cstdio>

#include "dialogs/web_addresses.h"

namespace tolvaro::dialogs {
namespace {

using namespace credits;

using namespace ui;

constexpr Colour kBlue = 0x00D87327;
constexpr Colour kRuleBorder = 0x00FF0000;
constexpr FontDesign kArial{L"Arial", 8.25};
constexpr FontDesign kArialBold{L"Arial", 8.25, true};
constexpr FontDesign kHeaderFont{L"Arial", 9.75, true};

// Top to bottom. Tab order: the author button, the close button, the flags;
// the labels, the rules and the photograph take no focus.
constexpr ControlDesign kControls[] = {
    {.name = L"LBL_HEADER", .kind = ControlKind::Label, .id = kIdHeader, .place = {1020, 0, 5295, 240},
     .tabIndex = 4, .font = kHeaderFont, .foreColour = kWhite, .align = Align::Centre, .autoSize = true,
     .transparent = true, .windowless = true},
    {.name = L"Shape2", .kind = ControlKind::Shape, .id = kIdRuleTop, .place = {0, 360, 7455, 45}, .tabIndex = 7,
     .backColour = kWhite, .borderColour = kRuleBorder},
    {.name = L"LBL_MEMORY", .kind = ControlKind::Label, .id = kIdMemory, .place = {120, 495, 7095, 255},
     .tabIndex = 5, .font = kArialBold, .foreColour = kWhite, .align = Align::Centre, .transparent = true, .windowless = true},
    {.name = L"Shape1", .kind = ControlKind::Shape, .id = kIdRuleBottom, .place = {0, 840, 7455, 45}, .tabIndex = 8,
     .backColour = kWhite, .borderColour = kRuleBorder},
    {.name = L"PIC_ARDENO", .kind = ControlKind::Image, .id = kIdPhoto, .place = {240, 960, 1350, 1350},
     .tabIndex = 9, .caption = L"Ardeno, the author", .picture = L"ARDENO",
     .tooltip = L"This photograph was taken on 14 August 2004 at Teluk Cempedak beach, Kuantan."},
    {.name = L"LBL_CREDIT", .kind = ControlKind::Label, .id = kIdCredit, .place = {1800, 960, 5280, 2490},
     .tabIndex = 6, .font = kArialBold, .foreColour = kWhite, .transparent = true, .wordWrap = true, .windowless = true},
    {.name = L"CMD_AUTHOR", .kind = ControlKind::CommandButton, .id = kIdAuthor, .place = {240, 2400, 1380, 375},
     .tabIndex = 0, .caption = L"Author", .mouseOnly = true},
    {.name = L"CMD_MY", .kind = ControlKind::PictureBox, .id = kIdFlagMalay, .place = {240, 2880, 690, 450},
     .tabIndex = 3, .caption = L"Bahasa Melayu", .picture = L"FLAG_MY", .flatBorder = true, .tabStop = true},
    {.name = L"CMD_EN", .kind = ControlKind::PictureBox, .id = kIdFlagEnglish, .place = {960, 3000, 690, 450},
     .tabIndex = 2, .caption = L"English", .picture = L"FLAG_EN", .flatBorder = true, .tabStop = true},
    {.name = L"CMD_EXIT", .kind = ControlKind::CommandButton, .id = kIdExit, .place = {240, 3600, 6915, 495},
     .tabIndex = 1, .isDefault = true, .closes = true},
};

// The page stands in the same row as the item's id and label, so a new link needs a row here and
// an id in the enum, with no change to PageOfMenuItem.
constexpr MenuItemDesign kMainItems[] = {
    {L"CMD_WEB", kIdMenuBlog, L"My Personal Blogger", address::kAuthorBlog},
    {L"CMD_FB", kIdMenuFacebook, L"My Personal Facebook", address::kAuthorFacebook},
    {L"CMD_YT", kIdMenuYoutube, L"My Personal Youtube Channel", address::kAuthorYoutube},
    {L"CMD_BLOG", kIdMenuAboutMe, L"> More info about me", address::kAuthorAboutMe},
};

// The id is the one the dialog passes to PopUpMenu; the items hang from it through the table
// above, which must therefore be defined first.
constexpr MenuDesign kMenus[] = {{L"C1", kIdMenuMain, kMainItems}};

// The rules are 7455 wide in a client area of 7440, so they run 15 past the right edge and their
// right border falls outside it. The close button ends at 3600 + 495 = 4095, leaving 180 below it
// in the height of 4275. Moving the lower controls means checking that margin again.
constexpr WindowDesign kCredits{.name = L"FRM_OLDCREDIT",
                                .className = L"TolvaroCredits",
                                .designCaption = L"",
                                .clientWidth = 7440,
                                .clientHeight = 4275,
                                .backColour = kBlue,
                                .font = kArial,
                                .controls = kControls,
                                .menus = kMenus,
                                .minimiseBox = false,
                                .maximiseBox = false,
                                .icons = L"ZHELVIK"};

// The spaces at the ends of the pieces matter, because MemoryLine and CreditText add none around
// the date, the number or the first address. With "/" as separator, 5 March 2026 gives "Today is :
// 05/03/2026 ,past 23 years ago."
constexpr CreditsTexts kEnglish{
    .memoryLeadIn = L"From past to future. Nostalgia 2003-2010 , Today is : ",
    .memoryBeforeNumber = L" ,past ",
    .memoryEnd = L" years ago.",
    .exitCaption = L"Close",
    .header = L"Hello,my name is Ardeno, The programmer who is develop this software.",
    .caption = L"Hi.This is old credit about who is...",
    .paragraph1 = L"Ardeno dedicates this software to all his friends, close acquaintances and family members of "
                  L"ardeno. Thank you above all.",
    .paragraph2 = L"It helps ardeno a lot. Enthusiasm, ideas and test use of this software for ardeno to continue to "
                  L"upgrade and advance this software, for the present and future.",
    .paragraph3Start = L"Oh yes, if you find a bug or any problem regarding this software please e-mail ardeno at ",
    .feedbackWelcome = L"Any feedback and criticism is very welcome.",
};

// Must fill the same members as the English set: a piece left out would be an empty view, and the
// composed line would simply lack it without any error.
constexpr CreditsTexts kMalay{
    .memoryLeadIn = L"Masa lepas dan kini. Kenangan 2003-2010 , Hari ini : ",
    .memoryBeforeNumber = L" ,telah ",
    .memoryEnd = L" tahun berlalu.",
    .exitCaption = L"Tutup",
    .header = L"Hello,Nama saya Ardeno. Programmer yang membangunkan perisian ini.",
    .caption = L"Hai.Ini adalah sebuah kredit lama mengenai...",
    .paragraph1 = L"Perisian ini ardeno dedikasikan kepada semua rakan-rakan ,kenalan rapat dan ahli keluarga "
                  L"ardeno.Terima kasih diatas segalanya.",
    .paragraph2 = L"Ianya banyak membantu ardeno.Semangat , idea dan guna uji perisian ini untuk ardeno terus "
                  L"menaik-taraf dan memajukan perisian ini,untuk di masa kini dan akan datang.",
    .paragraph3Start = L"Oh ya,jika terjumpa pepijat atau sebarang masalah mengenai perisian ini sila e-mailkan "
                       L"ardeno di ",
    .feedbackWelcome = L"Sebarang maklum balas dan kritikan amatlah dialu-alukan.",
};

// The year also stands as plain text in both lead-ins, so a change here has to be made there too,
// or the count will not match the years shown.
constexpr int kNostalgiaStart = 2003;
// The first pair ends the paragraph and the second makes the blank line.
constexpr std::wstring_view kParagraphBreak = L"\r\n\r\n";

// The width of two is a minimum, not a limit: 5 becomes "05", 14 stays "14", and a longer number
// is written whole. Sixteen characters hold any 32-bit int with its sign and terminator.
std::wstring TwoDigits(int value) {
    wchar_t text[16];
    std::swprintf(text, 16, L"%02d", value);
    return text;
}

}  // namespace

const WindowDesign& CreditsDesign() { return kCredits; }
const CreditsTexts& EnglishCredits() { return kEnglish; }
const CreditsTexts& MalayCredits() { return kMalay; }

// The order is fixed as day, month, year; only the separator follows the locale. The count
// subtracts calendar years and ignores day and month, so it steps up on 1 January: 31 December
// 2025 gives 22 and the next day 23. A clock set before 2003 gives a negative number.
std::wstring MemoryLine(const CreditsTexts& texts, CalendarDate today, std::wstring_view separator) {
    wchar_t year[16];
    std::swprintf(year, 16, L"%04d", today.year);
    std::wstring line(texts.memoryLeadIn);
    line += TwoDigits(today.day);
    line += separator;
    line += TwoDigits(today.month);
    line += separator;
    line += year;
    line += texts.memoryBeforeNumber;
    line += std::to_wstring(today.year - kNostalgiaStart);
    line += texts.memoryEnd;
    return line;
}

// The addresses are put in here rather than in the language sets, so both languages show the same
// ones and a change of address is made once.
std::wstring CreditText(const CreditsTexts& texts) {
    std::wstring text(texts.paragraph1);
    text += kParagraphBreak;
    text += texts.paragraph2;
    text += kParagraphBreak;
    text += texts.paragraph3Start;
    text += address::kAuthorMail;
    text += L" or ";
    text += address::kAuthorMailOther;
    text += L" .";
    text += texts.feedbackWelcome;
    return text;
}

// An unknown id and an item without a page give the same answer, so a caller need test only once.
// The view points into constant text and stays valid after the call.
std::optional<std::wstring_view> PageOfMenuItem(int id) {
    const MenuItemDesign* item = FindMenuItem(kCredits, id);
    if (!item || item->page.empty()) return std::nullopt;
    return item->page;
}

}  // namespace tolvaro::dialogs
