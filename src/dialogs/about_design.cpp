/*
 * Describes the About dialog as constant data (controls, menu, window settings) and composes the
 * texts that go into it. AboutDesign hands out the description, whose captions such as APPTITLE
 * are placeholders, and ComposeAboutTexts makes the product's own lines from its identity. The
 * other functions read a short date, find the folder in a path, supply the terms and word the
 * messages; they work on their arguments and constants alone. The one state that changes is the
 * updater's download address, empty until SetUpdaterDownloadUrl stores one.
 */
#include "dialogs/about_design.h"

#include "controls/title_block.h"
#include "dialogs/web_addresses.h"
#include "platform/text.h"

namespace tolvaro::dialogs {
namespace {

using namespace about;

using namespace ui;

// Colours have red in the lowest byte and blue in the third: 0x000080FF is red 255, green 128,
// blue 0.
constexpr Colour kOrange = 0x000080FF;
constexpr Colour kLightOrange = 0x0080C0FF;
constexpr Colour kDarkGrey = 0x00404040;
constexpr Colour kLightBlue = 0x00FF8080;
constexpr Colour kBlue = 0x00FF0000;
constexpr Colour kRed = 0x000000FF;
// The flag marks the rest as a system colour's index, not a mix of red, green and blue; 15 is the
// Windows button face, so the colour follows the user's settings.
constexpr Colour kButtonFace = kSystemColourFlag | 15;
constexpr FontDesign kArial{L"Arial", 8.25};
constexpr FontDesign kArialBold{L"Arial", 8.25, true};
constexpr FontDesign kTitleFont{L"Arial", 14.25};
constexpr FontDesign kTahoma{L"Tahoma", 9.75};

// In twips, 15 to a pixel at 96 DPI: 8985 by 6165 is 599 by 411 pixels.
constexpr int kWidth = 8985;
constexpr int kHeight = 6165;
constexpr int kTitleHeight = 795;
// The button row starts at 6165 - 735 = 5430, while the panels end at 795 + 4680 = 5475, so it
// covers their last 45 twips. A change to one of these heights moves that overlap.
constexpr int kRowHeight = 735;
constexpr int kPanelWidth = 10005;  // wider than the window, which clips it

// A section heading of the information panel: as wide as the panel.
constexpr ControlDesign Heading(std::wstring_view name, int id, int top, int tab, std::wstring_view caption) {
    // The strip starts at the panel's very edge, so the captions passed in begin with a blank to
    // keep the text off it.
    return {.name = name, .kind = ControlKind::Label, .id = id, .container = kIdInfoPanel,
            .place = {0, top, kPanelWidth, 210}, .tabIndex = tab, .caption = caption, .font = kArialBold,
            .backColour = kLightOrange, .foreColour = kDarkGrey, .windowless = true};
}

// A value under a heading: sized to its text, in the window's font.
constexpr ControlDesign Value(std::wstring_view name, int id, int top, int tab, std::wstring_view caption) {
    // The width of 1000 is only a start, since the label sizes itself. A value sits 240 below its
    // heading and the next heading 240 below that (240, 480, 720), so one more pair pushes
    // everything after it down by 480.
    return {.name = name, .kind = ControlKind::Label, .id = id, .container = kIdInfoPanel,
            .place = {120, top, 1000, 195}, .tabIndex = tab, .caption = caption, .autoSize = true,
            .transparent = true, .windowless = true};
}

// A link of the last row: bold, coloured, with the help pointer; a click opens its page.
constexpr ControlDesign Link(std::wstring_view name, int id, int left, int tab, std::wstring_view caption,
                             Colour colour, std::wstring_view page) {
    // The links share one row at 4365 and grow with their text, so the `left` of each must leave
    // room for the one before it. Unlike headings and values they are not windowless.
    return {.name = name, .kind = ControlKind::Label, .id = id, .container = kIdInfoPanel,
            .place = {left, 4365, 1000, 195}, .tabIndex = tab, .caption = caption, .font = kArialBold,
            .foreColour = colour, .autoSize = true, .transparent = true, .pointer = Pointer::Help, .page = page};
}

// Created in tab order, and what is made first lies on top: the button row
// over the panels' lower edge, the right-hand headings over the left-hand
// ones they overlap. Only the buttons and the terms take the focus.
constexpr ControlDesign kControls[] = {
    {.name = L"PIC_TITLE", .kind = ControlKind::PictureBox, .id = kIdTitleArea,
     .place = {0, 0, kWidth, kTitleHeight}, .tabIndex = 0, .backColour = kWhite},
    {.name = L"ICO_RES", .kind = ControlKind::PictureBox, .id = kIdProductPicture, .container = kIdTitleArea,
     .place = {200, 90, 615, 615}, .tabIndex = 1, .caption = L"Tolvaro", .backColour = kWhite, .windowless = true,
     .picture = L"#100"},
    {.name = L"APPTITLE", .kind = ControlKind::Label, .id = kIdName, .container = kIdTitleArea,
     .place = {915, 120, 1200, 330}, .tabIndex = 2, .caption = L"APPTITLE", .font = kTitleFont, .autoSize = true,
     .transparent = true, .windowless = true},
    {.name = L"APPDESP", .kind = ControlKind::Label, .id = kIdDescription, .container = kIdTitleArea,
     .place = {915, 450, 1200, 195}, .tabIndex = 3, .caption = L"APPDESP", .autoSize = true, .transparent = true, .windowless = true},
    {.name = L"IMG_ACCOUNT", .kind = ControlKind::Image, .id = kIdAccount, .container = kIdTitleArea,
     .place = {8205, 157, 480, 480}, .tabIndex = 4, .caption = L"Administrator status", .picture = L"ACCOUNT"},

    {.name = L"PIC_APPSINFO", .kind = ControlKind::PictureBox, .id = kIdInfoPanel,
     .place = {0, kTitleHeight, kPanelWidth, 4680}, .tabIndex = 10, .visible = false, .backColour = kWhite},
    {.name = L"Label3", .kind = ControlKind::Label, .id = kIdHeadProductInfo, .container = kIdInfoPanel,
     .place = {0, 0, kPanelWidth, 255}, .tabIndex = 11, .caption = L" Our Product Info", .font = kArialBold,
     .backColour = kOrange, .foreColour = kWhite, .windowless = true},
    Heading(L"Label2", kIdHeadName, 240, 13, L" Product Name"),
    {.name = L"Label7", .kind = ControlKind::Label, .id = kIdHeadVersion, .container = kIdInfoPanel,
     .place = {4200, 240, 4605, 210}, .tabIndex = 12, .caption = L"Product Version", .font = kArialBold,
     .backColour = kLightOrange, .foreColour = kDarkGrey, .align = Align::Right, .windowless = true},
    Value(L"APPPRODUCT", kIdProduct, 480, 14, L"APPPRODUCT"),
    // Right-aligned under its heading, which ends at 8805.
    {.name = L"APPVERSION", .kind = ControlKind::Label, .id = kIdVersion, .container = kIdInfoPanel,
     .place = {4680, 480, 4125, 195}, .tabIndex = 15, .caption = L"APPVERSION", .align = Align::Right,
     .transparent = true, .windowless = true},
    Heading(L"Label12", kIdHeadBuildDate, 720, 16, L" Build Date"),
    Value(L"LBL_COMDATE", kIdBuildDate, 960, 17, L"APPVERSION"),
    Heading(L"Label1", kIdHeadCompany, 1200, 18, L" Company"),
    Value(L"APPCOMPANY", kIdCompany, 1440, 19, L"APPCOMPANY"),
    Heading(L"Label4", kIdHeadComments, 1680, 20, L" Comments"),
    Value(L"APPCOMMENTS", kIdComments, 1920, 21, L"APPCOMMENTS"),
    Heading(L"Label6", kIdHeadDevCode, 2160, 22, L" Development Code"),
    Value(L"APPDEV", kIdDevCode, 2400, 23, L"APPDEV"),
    Heading(L"Label5", kIdHeadCopyright, 2640, 24, L" Copyrights && Trademark"),
    Value(L"APPCOPYTRADE", kIdCopyTrade, 2880, 25, L"APPCOPYTRADE"),
    Heading(L"Label11", kIdHeadPath, 3120, 26, L" Application Path"),
    {.name = L"LBL_PATHRUN", .kind = ControlKind::Label, .id = kIdProgramPath, .container = kIdInfoPanel,
     .place = {120, 3360, 1000, 195}, .tabIndex = 27, .caption = L"APPCOPYTRADE", .foreColour = kBlue,
     .autoSize = true, .transparent = true, .pointer = Pointer::Help},
    Heading(L"Label10", kIdHeadAttribution, 3600, 28, L" Attribution"),
    Value(L"Label9", kIdAttribution, 3840, 29,
          L"Icons by Pellorin Icon Studio, www.pellorin-icons.example"),
    {.name = L"Label8", .kind = ControlKind::Label, .id = kIdHeadWebsite, .container = kIdInfoPanel,
     .place = {0, 4080, 2745, 210}, .tabIndex = 31, .caption = L" Our Website", .font = kArialBold,
     .backColour = kLightBlue, .foreColour = kWhite, .windowless = true},
    {.name = L"Label14", .kind = ControlKind::Label, .id = kIdHeadBlog, .container = kIdInfoPanel,
     .place = {2640, 4080, 7380, 210}, .tabIndex = 30, .caption = L"Our BlogSite", .font = kArialBold,
     .backColour = kLightBlue, .foreColour = kWhite, .windowless = true},
    Link(L"LBL_WEBVESTMOOR", kIdWebsite, 75, 32, address::kMakerWebsite, kBlue, address::kMakerWebsite),
    Link(L"LBL_BLOGVESTMOOR", kIdBlog, 2640, 33, address::kMakerBlog, kRed, address::kMakerBlog),
    Link(L"LBL_DEVMALAYSIA", kIdDevMalaysia, 6600, 34, L"Developed in Malaysia", kBlue, address::kMalaysiaArticle),
    {.name = L"Image1", .kind = ControlKind::Image, .id = kIdMalaysiaFlag, .container = kIdInfoPanel,
     .place = {8520, 4365, 330, 210}, .tabIndex = 35, .caption = L"Malaysia", .picture = L"FLAG_MY_SMALL",
     .tooltip = L"Keranamu Malaysia."},

    {.name = L"PIC_TERMS", .kind = ControlKind::PictureBox, .id = kIdTermsPanel,
     .place = {0, kTitleHeight, kPanelWidth, 4680}, .tabIndex = 40, .visible = false, .madeWhenShown = true,
     .backColour = kWhite},
    {.name = L"Label22", .kind = ControlKind::Label, .id = kIdTermsHeading, .container = kIdTermsPanel,
     .place = {0, 0, 10000, 255}, .tabIndex = 41, .caption = L" Our Terms :", .font = kArialBold,
     .backColour = kOrange, .foreColour = kWhite, .windowless = true},
    {.name = L"TXT_TERM", .kind = ControlKind::TextBox, .id = kIdTermsText, .container = kIdTermsPanel,
     .place = {120, 360, 8775, 4095}, .tabIndex = 42, .font = kTahoma, .multiLine = true, .readOnly = true,
     .verticalScroll = true, .pieces = TermsPieces},

    {.name = L"PIC_BMENU", .kind = ControlKind::PictureBox, .id = kIdButtonRow,
     .place = {0, kHeight - kRowHeight, kWidth, kRowHeight}, .tabIndex = 5, .backColour = kButtonFace},
    {.name = L"CMD_TERM", .kind = ControlKind::CommandButton, .id = kIdTermsButton, .container = kIdButtonRow,
     .place = {120, 120, 1600, 495}, .tabIndex = 6, .caption = L"Terms"},
    {.name = L"CMD_ABOUT", .kind = ControlKind::CommandButton, .id = kIdInfoButton, .container = kIdButtonRow,
     .place = {1920, 120, 1600, 495}, .tabIndex = 7, .caption = L"About Info"},
    {.name = L"CMD_UPDATEDEL", .kind = ControlKind::CommandButton, .id = kIdUpdaterButton,
     .container = kIdButtonRow, .place = {5400, 120, 1600, 495}, .tabIndex = 8, .caption = L"Latest Updater"},
    {.name = L"CMD_CLOSE", .kind = ControlKind::CommandButton, .id = kIdCloseButton, .container = kIdButtonRow,
     .place = {7200, 120, 1600, 495}, .tabIndex = 9, .caption = L"Close", .mouseOnly = true},
};

// The captions are also what ServerChosenMessage reports, so rewording one here changes that
// message too.
constexpr MenuItemDesign kServerItems[] = {
    {L"CMD_VMOORSERVER(0)", kIdServerDefault, L"Default Vestmoor Server"},
    {L"CMD_VMOORSERVER(1)", kIdServerMirror, L"Secondary Mirror Server"},
};

// This entry must stay as long as ServerChosenMessage looks its menu up by kIdServerMenu.
constexpr MenuDesign kMenus[] = {{L"MNU_SERVER", kIdServerMenu, kServerItems}};

// AboutDesign returns a reference to this object, which lives as long as the program does. The
// design caption is a placeholder; the real one comes from ComposeAboutTexts.
constexpr WindowDesign kAbout{.name = L"SDK_ABOUT",
                              .className = L"TolvaroAbout",
                              .designCaption = L"About MyApp",
                              .clientWidth = kWidth,
                              .clientHeight = kHeight,
                              .backColour = kWhite,
                              .font = kArial,
                              .controls = kControls,
                              .menus = kMenus,
                              .minimiseBox = true,
                              .maximiseBox = false,
                              .icons = L"ZMYVMOOR"};

// The parentheses matter: in braces, 61 would be taken as a character code, itself "=", and the
// line would be two characters long. It is built during static initialisation, so TermsPieces must
// not be called from another file's static initialisers.
const std::wstring kSeparator(61, L'=');
// A Windows multi-line edit box needs both characters; a line feed alone starts no new line there.
constexpr std::wstring_view kBreak = L"\r\n";

// Built on first use, so it is ready whatever the order of static initialisation. Reads and writes
// take no lock and belong on one thread.
std::wstring& DownloadUrl() {
    static std::wstring url;
    return url;
}

}  // namespace

const WindowDesign& AboutDesign() { return kAbout; }

AboutTexts ComposeAboutTexts(const ProductIdentity& product) {
    const std::wstring version = VersionText(product);
    return {
        .caption = L"About " + product.productName,
        .comments = controls::DoubleAmpersands(product.comments),
        .version = L"Version " + version,
        .title = controls::TitleText(product),
        .description = controls::DescriptionText(product),
        .copyTrade = product.legalCopyright + L" @ " + product.legalTrademarks,
        .devCode = product.legalTrademarks,
        .company = product.companyName,
        .product = product.productName,
        // At a drive root the folder already ends in its backslash.
        .programPath = JoinPath(product.programFolder, product.exeName + L".exe"),
    };
}

// Takes the runs of digits as the numbers and everything else as separators, so "05/06/2026",
// "5.6.2026" and "2026-06-05" are all read. The pattern only settles whether the day or the month
// comes first. Text that does not give exactly three numbers and a real calendar day yields
// nothing, not a guess.
std::optional<BuildDay> ReadShortDate(std::wstring_view text, std::wstring_view pattern) {
    int numbers[3] = {};
    int count = 0;
    // No step in the loop head: the branch for other characters advances `i` itself, and the digit
    // loop leaves it on the first character after the run.
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < L'0' || text[i] > L'9') {
            ++i;
            continue;
        }
        // Tested before the number is read, so a fourth one never reaches the array of three.
        if (count == 3) return std::nullopt;
        int value = 0;
        for (int digits = 0; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i, ++digits) {
            // A fifth digit refuses the text, which keeps `value` at 9999 or less, far from
            // overflow.
            if (digits == 4) return std::nullopt;
            value = value * 10 + (text[i] - L'0');
        }
        numbers[count++] = value;
    }
    if (count != 3) return std::nullopt;
    // Where the pattern has its day and month; quoted text is no field.
    std::size_t day = std::wstring_view::npos, month = day;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const wchar_t c = pattern[i];
        // In "'day' M/d/yyyy" the quoted d would otherwise be found before the M and swap day and
        // month. A doubled quote flips the flag twice and so changes nothing.
        if (c == L'\'') quoted = !quoted;
        if (quoted) continue;
        // Only the first letter of a field counts, so "d" and "dd" give the same order. Case
        // matters: a small m is not the month.
        if (c == L'd' && day == std::wstring_view::npos) day = i;
        if (c == L'M' && month == std::wstring_view::npos) month = i;
    }
    // Without both fields the order of day and month is unknown, so there is no date.
    if (day == std::wstring_view::npos || month == std::wstring_view::npos) return std::nullopt;
    // The year is the number written in full, last or first, whatever the
    // pattern's place for it: "05/06/2026" is a date in year-first settings too.
    const bool yearFirst = numbers[2] < 100 && numbers[0] >= 100;
    // Steps over a leading year: "2026-06-05" leaves 6 and 5, "05/06/2026" leaves 5 and 6.
    const int* dayAndMonth = yearFirst ? numbers + 1 : numbers;
    // A year of two digits is not completed: "05/06/26" gives the year 26, which the range check
    // below refuses.
    BuildDay date{yearFirst ? numbers[0] : numbers[2], 0, 0};
    // "05/06/2026" is 5 June under "dd/MM/yyyy", but 6 May under "M/d/yyyy" or "yyyy-MM-dd", where
    // the month stands before the day.
    date.day = day < month ? dayAndMonth[0] : dayAndMonth[1];
    date.month = day < month ? dayAndMonth[1] : dayAndMonth[0];
    // February has 29 here for every year; the leap test further down turns away the day in common
    // years.
    static constexpr int kDaysIn[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month's range must be tested before the month indexes the table; the tests stop at the
    // first that is true.
    if (date.year < 1601 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > kDaysIn[date.month - 1])
        return std::nullopt;
    // 2024 and 2000 are leap years; 1900 is not, as it divides by 100 but not by 400.
    const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
    if (date.month == 2 && date.day == 29 && !leap) return std::nullopt;
    return date;
}

// The fixed build date text always follows in brackets, so an empty `longDate` leaves a line that
// starts with a blank and the bracket.
std::wstring BuildDateLine(std::wstring_view longDate) {
    return std::wstring(longDate) + L" (" + std::wstring(kBuildDateText) + L")";
}

// Joined in order, the pieces make the whole terms text. Each one but the last carries its own
// line break, so they are put together with nothing between them. The table names this function,
// not its result, so the text is built only when it is called.
std::vector<std::wstring> TermsPieces() {
    const std::wstring br(kBreak);
    const std::wstring feedback =
        L"If you have any problem, suggestion, comment, or you found a bug in this software. You can send an email to " +
        std::wstring(address::kMakerMail) + L" or " + std::wstring(address::kMakerMailOther);
    return {
        L"License" + br,
        kSeparator + br,
        br,
        br,
        br,
        br,
        L"Disclaimer" + br,
        kSeparator + br,
        L"The software is provided 'as there is' without any guarantee, whether stated or implied, including, but not "
        L"limited to, the implied guarantee of trade and fitness for a specific purpose. Software authors will not be "
        L"responsible for any special damage, side -by -side, or indirect or indirect due to data loss or other "
        L"reasons." + br,
        br,
        L"Feedback" + br,
        kSeparator + br,
        feedback,
    };
}

// Keeps the last backslash, so "C:\a.exe" gives the root "C:\" and not "C:", which means the
// drive's current folder. A path with no backslash gives an empty string; a forward slash does not
// count as one.
std::wstring FolderPart(std::wstring_view path) {
    const auto slash = path.rfind(L'\\');
    return slash == std::wstring_view::npos ? std::wstring() : std::wstring(path.substr(0, slash + 1));
}

// The caller looks at the disk and passes in what it found; this only works on text. With
// `candidateExists`, "tools\x.exe" under "C:\App" gives the folder "C:\App\tools\" with its
// backslash. Otherwise the folder comes from `pathText` alone, and is empty for a bare file name.
std::wstring ExplorerFolder(std::wstring_view programFolder, std::wstring_view pathText, bool candidateExists) {
    if (candidateExists) return FolderPart(JoinPath(programFolder, pathText));
    return FolderPart(pathText);
}

std::wstring_view AdministratorText(bool administrator) {
    return administrator ? L"This user is an administrator" : L"This user is not an administrator";
}

std::wstring UpdaterNotDeleted(std::wstring_view reason) {
    return L"Sorry ,file Updater could not be deleted : " + std::wstring(reason);
}

// Any id but the mirror's gets the default server, even one that is not in the menu.
std::wstring_view ServerAddress(int itemId) {
    return itemId == kIdServerMirror ? address::kUpdaterMirrorServer : address::kUpdaterDefaultServer;
}

std::wstring ServerChosenMessage(int itemId) {
    const ui::MenuDesign* menu = ui::FindMenu(kAbout, kIdServerMenu);
    // An id that no item has falls through to the empty string, so the caller can tell that no
    // server was named.
    for (const auto& item : menu->items)
        if (item.id == itemId) return L"Success set to Server : " + std::wstring(item.caption);
    return {};
}

// The reference is to the stored string itself, so a later SetUpdaterDownloadUrl changes what its
// holder sees; copy it to keep the old address.
const std::wstring& UpdaterDownloadUrl() { return DownloadUrl(); }
void SetUpdaterDownloadUrl(std::wstring_view address) { DownloadUrl() = address; }

}  // namespace tolvaro::dialogs
