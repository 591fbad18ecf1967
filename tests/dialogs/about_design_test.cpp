/*
 * Checks the functions behind the About dialog directly, with no window opened. The text tests
 * start from one sample identity and compare whole strings, so a changed blank or backslash fails.
 * The path tests follow a folder on its way to Explorer: cut after its last backslash, then quoted
 * into a command line. The server test changes state that outlives the call, the updater's
 * download address, and needs to find it empty first.
 */
#include "dialogs/about_design.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogs/web_addresses.h"
#include "pinned_texts.h"

namespace tolvaro::dialogs {
namespace {

ProductIdentity Tolvaro() {
    ProductIdentity product;
    product.productName = L"Tolvaro";
    product.fileDescription = L"Reset network settings";
    product.comments = L"Reset network settings";
    product.companyName = L"Pellorin Enterprise";
    product.legalCopyright = L"Copyright (c) 2026 Pellorin Enterprise";
    product.legalTrademarks = L"MyVestmoor:ZELQ";
    product.major = 1;
    product.minor = 0;
    product.revision = 812;
    product.exeName = L"Tolvaro";
    product.programFolder = L"C:\\Program Files\\Tolvaro";
    return product;
}

TEST(AboutTexts, ComposedFromTheProductsIdentity) {
    const AboutTexts texts = ComposeAboutTexts(Tolvaro());
    EXPECT_EQ(texts.caption, pinned::kAboutCaption);
    EXPECT_EQ(texts.version, L"Version 1.0.812");
    EXPECT_EQ(texts.title, L" Tolvaro 1.0.812");
    EXPECT_EQ(texts.description, L"  Reset network settings");
    EXPECT_EQ(texts.comments, L"Reset network settings");
    EXPECT_EQ(texts.copyTrade, L"Copyright (c) 2026 Pellorin Enterprise @ MyVestmoor:ZELQ");
    EXPECT_EQ(texts.devCode, L"MyVestmoor:ZELQ");
    EXPECT_EQ(texts.company, L"Pellorin Enterprise");
    EXPECT_EQ(texts.product, L"Tolvaro");
    EXPECT_EQ(texts.programPath, L"C:\\Program Files\\Tolvaro\\Tolvaro.exe");
}

// Windows labels take a single ampersand as the mark of an access key and draw a doubled one as
// itself. Each ampersand is doubled, not each run of them: A&B&&C holds one and then two, and
// comes out with two and then four.
TEST(AboutTexts, OnlyTheDescriptionAndTheCommentsHaveTheirAmpersandsDoubled) {
    ProductIdentity product = Tolvaro();
    product.fileDescription = L"Reset & repair";
    product.comments = L"A&B&&C";
    product.companyName = L"Pellorin & Sons";
    product.legalTrademarks = L"M&V";
    product.productName = L"T&V";
    const AboutTexts texts = ComposeAboutTexts(product);
    EXPECT_EQ(texts.description, L"  Reset && repair");
    EXPECT_EQ(texts.comments, L"A&&B&&&&C");
    EXPECT_EQ(texts.company, L"Pellorin & Sons");
    EXPECT_EQ(texts.devCode, L"M&V");
    EXPECT_EQ(texts.product, L"T&V");
    EXPECT_EQ(texts.title, L" T&V 1.0.812");
}

TEST(AboutTexts, AtADriveRootThePathHasOneBackslash) {
    ProductIdentity product = Tolvaro();
    product.programFolder = L"D:\\";
    EXPECT_EQ(ComposeAboutTexts(product).programPath, L"D:\\Tolvaro.exe");
}

// Only the long form is handed in; the function adds the bracketed part, month first, with two
// digits each for month and day.
TEST(AboutTexts, TheBuildDateLineKeepsTheDateAsWrittenInBrackets) {
    EXPECT_EQ(BuildDateLine(L"Wednesday, May 6, 2026"), L"Wednesday, May 6, 2026 (05/06/2026)");
}

// The pattern settles which of day and month comes first, while its separators need not match the
// text: 05/06/2026 is 6 May under M/d/yyyy and 5 June under dd.MM.yyyy. The year is taken from
// where the text has it, even if the pattern puts it at the other end. Text and pattern must both
// have three fields, and the day must exist in the calendar, or there is no result.
TEST(AboutTexts, TheBuildDateIsReadInTheOrderOfTheShortDatePattern) {
    struct Case {
        const wchar_t* text;
        const wchar_t* pattern;
        std::optional<BuildDay> day;
    };
    const Case cases[] = {
        {L"05/06/2026", L"M/d/yyyy", BuildDay{2026, 5, 6}},         // en-US
        {L"05/06/2026", L"dd/MM/yyyy", BuildDay{2026, 6, 5}},       // en-GB
        {L"05/06/2026", L"dd.MM.yyyy", BuildDay{2026, 6, 5}},       // de-DE
        {L"2026/05/06", L"yyyy/MM/dd", BuildDay{2026, 5, 6}},       // year first
        {L"05/06/2026", L"yyyy-MM-dd", BuildDay{2026, 5, 6}},       // sv-SE: month before day
        {L"05/06/26", L"M/d/yyyy", std::nullopt},                   // no year in full
        {L"05/06/2026", L"'d'M/d/yyyy", BuildDay{2026, 5, 6}},      // quoted text is no field
        {L"13/06/2026", L"M/d/yyyy", std::nullopt},                 // no 13th month
        {L"02/29/2025", L"M/d/yyyy", std::nullopt},                 // no leap year
        {L"02/29/2024", L"M/d/yyyy", BuildDay{2024, 2, 29}},
        {L"05/06", L"M/d/yyyy", std::nullopt},
        {L"05/06/2026/1", L"M/d/yyyy", std::nullopt},
        {L"05/06/2026", L"yyyy", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadShortDate(c.text, c.pattern), c.day) << c.text << " " << c.pattern;
}

TEST(Terms, ThirteenLinesThreeSeparatorsThreeEmptyLinesAndNoFinalBreak) {
    std::wstring terms;
    for (const auto& piece : TermsPieces()) terms += piece;
    std::vector<std::wstring> lines;
    // Splits at each line break and keeps empty lines. The first break is found at 7, after
    // "License", so the next line starts at 9, past both characters of the break. The text after
    // the last break counts as a line too, so a final break would show up as a fourteenth, empty
    // one.
    for (std::size_t start = 0;;) {
        const auto end = terms.find(L"\r\n", start);
        lines.push_back(terms.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos) break;
        start = end + 2;
    }
    const std::wstring separator(61, L'=');
    // Fatal on purpose of the indexes below, which reach up to 12.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], L"License");
    EXPECT_EQ(lines[1], separator);
    EXPECT_EQ(lines[2], L"");
    EXPECT_EQ(lines[3], L"");  // the empty paragraph, then its empty line
    EXPECT_EQ(lines[6], L"Disclaimer");
    EXPECT_EQ(lines[7], separator);
    EXPECT_EQ(lines[8].substr(0, 40), L"The software is provided 'as there is' w");
    EXPECT_EQ(lines[9], L"");
    EXPECT_EQ(lines[10], L"Feedback");
    EXPECT_EQ(lines[11], separator);
    EXPECT_EQ(lines[12], L"If you have any problem, suggestion, comment, or you found a bug in this software. You can "
                         L"send an email to " + std::wstring(address::kMakerMail) + L" or " +
                         std::wstring(address::kMakerMailOther));
    EXPECT_EQ(TermsPieces().size(), 13u);  // inserted piece by piece
}

TEST(ProgramFolder, FolderPartKeepsTheLastBackslash) {
    EXPECT_EQ(FolderPart(L"C:\\Program Files\\Tolvaro\\Tolvaro.exe"), L"C:\\Program Files\\Tolvaro\\");
    EXPECT_EQ(FolderPart(L"C:\\Tolvaro.exe"), L"C:\\");
    EXPECT_EQ(FolderPart(L"Tolvaro.exe"), L"");
    EXPECT_EQ(FolderPart(L""), L"");
}

TEST(ProgramFolder, ExplorerGetsTheFolderQuotedSoThatItReadsBackWhole) {
    struct Case {
        const wchar_t* folder;
        const wchar_t* argument;
    };
    const Case cases[] = {
        {L"C:\\Program Files\\Tolvaro\\", L"\"C:\\Program Files\\Tolvaro\\\\\""},  // the last backslash doubled
        {L"C:\\", L"\"C:\\\\\""},
        {L"D:\\odd\\\"name", L"\"D:\\odd\\\\\\\"name\""},
        {L"plain", L"\"plain\""},
    };
    for (const Case& c : cases) EXPECT_EQ(QuoteArgument(c.folder), c.argument) << c.argument;
    EXPECT_EQ(ExplorerCommandLine(L"C:\\Windows\\explorer.exe", L"C:\\Program Files\\Tolvaro\\"),
              L"\"C:\\Windows\\explorer.exe\" \"C:\\Program Files\\Tolvaro\\\\\"");
    // No folder: Explorer alone.
    EXPECT_EQ(ExplorerCommandLine(L"C:\\Windows\\explorer.exe", L""), L"\"C:\\Windows\\explorer.exe\"");
}

// The flag says whether the folder joined to the label exists, so the test needs no such file on
// disk. True gives the folder of the joined path; false gives the label's own folder part, which
// is empty when the label has no backslash.
TEST(ProgramFolder, TheLabelsOwnFolderUnlessThePathJoinedToTheFolderExists) {
    const std::wstring_view folder = L"C:\\Program Files\\Tolvaro";
    const std::wstring_view label = L"C:\\Program Files\\Tolvaro\\Tolvaro.exe";
    EXPECT_EQ(ExplorerFolder(folder, label, false), L"C:\\Program Files\\Tolvaro\\");
    EXPECT_EQ(ExplorerFolder(folder, L"sub\\Tolvaro.exe", true), L"C:\\Program Files\\Tolvaro\\sub\\");
    EXPECT_EQ(ExplorerFolder(folder, L"no backslash", false), L"");
}

TEST(ServerMenu, EachItemSetsItsPlainHttpAddressAndNamesItself) {
    EXPECT_EQ(ServerChosenMessage(about::kIdServerDefault), L"Success set to Server : Default Vestmoor Server");
    EXPECT_EQ(ServerChosenMessage(about::kIdServerMirror), L"Success set to Server : Secondary Mirror Server");
    for (int id : {about::kIdServerDefault, about::kIdServerMirror}) {
        const std::wstring_view address = ServerAddress(id);
        EXPECT_EQ(address.substr(0, 7), L"http://");
        EXPECT_TRUE(address.ends_with(L"/download/PIVLET.EXE"));
    }
    // Both addresses end in the same path, so they must differ in the part before it.
    EXPECT_NE(ServerAddress(about::kIdServerDefault), ServerAddress(about::kIdServerMirror));
    // The stored address lasts as long as the process and is not reset here. A test that set it
    // earlier in the same run would make this check fail.
    EXPECT_EQ(UpdaterDownloadUrl(), L"");
    SetUpdaterDownloadUrl(ServerAddress(about::kIdServerMirror));
    EXPECT_EQ(UpdaterDownloadUrl(), ServerAddress(about::kIdServerMirror));
}

}  // namespace
}  // namespace tolvaro::dialogs
