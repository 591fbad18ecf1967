/*
 * Checks the text work behind the shortcuts: which subfolder a product code selects, what a
 * shortcut's fields contain and which Start menu folders it needs. ProductAt supplies a product
 * whose program path varies, and DescribeShortcut turns it into a plan. StartMenuPlaceFor works
 * from a programs folder and a code instead. The tests compare returned values, so the paths need
 * not exist on the machine.
 */
#include "shell/shortcut_paths.h"

#include <gtest/gtest.h>

#include <set>

namespace tolvaro::shell {
namespace {

// The name and folder of the program come from the same path, so they agree; the other values stay
// fixed across the tests.
ProductIdentity ProductAt(const std::wstring& modulePath) {
    ProductIdentity id;
    id.productName = L"Tolvaro";
    id.comments = L"Reset network settings";
    id.legalTrademarks = L"MyVestmoor:ZELQ";
    id.exeName = BaseNameOfPath(modulePath);
    id.programFolder = FolderOfPath(modulePath);
    return id;
}

TEST(ProductFolderName, MatchesWholeExactAndCaseSensitive) {
    struct Case { const wchar_t* code; const wchar_t* subfolder; };
    // The first two codes share a folder, so a folder does not identify a code. A changed case, a
    // blank at either end, a lost letter or a missing prefix gives an empty name, not a nearest
    // match.
    const Case cases[] = {
        {L"MyVestmoor:ZELQ", L"Quillmara"},
        {L"MyVestmoor:ZELP", L"Quillmara"},
        {L"MyVestmoor:KORV", L"Brenholt"},
        {L"MyVestmoor:zelq", L""},
        {L"myvestmoor:ZELQ", L""},
        {L"MyVestmoor:ZELQ ", L""},
        {L" MyVestmoor:ZELQ", L""},
        {L"MyVestmoor:ZEL", L""},
        {L"ZELQ", L""},
        {L"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(ProductFolderName(c.code), c.subfolder) << c.code;
}

TEST(ProductFolderName, TableHoldsEachCodeOnceAndNoEmptyFolder) {
    std::set<std::wstring_view> codes, folders;
    for (const auto& row : ProductFolderRows()) {
        // insert reports false for a code already in the set, which is how a duplicate row is
        // found.
        EXPECT_TRUE(codes.insert(row.code).second) << std::wstring(row.code) << L" would never be reached";
        EXPECT_FALSE(row.subfolder.empty()) << std::wstring(row.code);
        folders.insert(row.subfolder);
    }
    // Eight codes lead to six folders because some share one. A new row changes the first count,
    // and the second too if its folder is new.
    EXPECT_EQ(codes.size(), 8u);
    EXPECT_EQ(folders.size(), 6u);
}

TEST(SpecialFolder, LosesExactlyOneTrailingBackslash) {
    EXPECT_EQ(WithoutTrailingBackslash(L"C:\\Users\\ana\\Desktop"), L"C:\\Users\\ana\\Desktop");
    EXPECT_EQ(WithoutTrailingBackslash(L"C:\\Users\\ana\\Desktop\\"), L"C:\\Users\\ana\\Desktop");
    EXPECT_EQ(WithoutTrailingBackslash(L"C:\\Users\\ana\\Desktop\\\\"), L"C:\\Users\\ana\\Desktop\\");
    // "D:" alone is not the root of the drive, so the result is meant for joining: with "\" and a
    // name it gives "D:\name" again.
    EXPECT_EQ(WithoutTrailingBackslash(L"D:\\"), L"D:");
    EXPECT_EQ(WithoutTrailingBackslash(L""), L"");
}

TEST(DescribeShortcut, TargetEndsInExeWhateverTheRunningFilesExtension) {
    struct Case { const wchar_t* module; const wchar_t* target; };
    // Just the last extension is replaced, so "Tolvaro.v2.bin" keeps its ".v2". A name without one
    // gains ".exe", and ".EXE" becomes lower case.
    const Case cases[] = {
        {L"C:\\Tools\\Tolvaro.exe", L"C:\\Tools\\Tolvaro.exe"},
        {L"C:\\Tools\\Tolvaro.EXE", L"C:\\Tools\\Tolvaro.exe"},
        {L"C:\\Tools\\Tolvaro.scr", L"C:\\Tools\\Tolvaro.exe"},
        {L"C:\\Tools\\Tolvaro", L"C:\\Tools\\Tolvaro.exe"},
        {L"C:\\Tools\\Tolvaro.v2.bin", L"C:\\Tools\\Tolvaro.v2.exe"},
    };
    for (const auto& c : cases) {
        const auto plan = DescribeShortcut(L"C:\\Desk", ProductAt(c.module));
        EXPECT_EQ(plan.target, c.target) << c.module;
        // The number after the comma is an icon index; 0 picks the first icon in the program.
        EXPECT_EQ(plan.iconLocation, std::wstring(c.target) + L",0") << c.module;
        EXPECT_EQ(plan.workingFolder, L"C:\\Tools\\") << c.module;
    }
}

// A root such as "E:\" already ends in a backslash, unlike "C:\Tools"; adding another without a
// look would give "E:\\Tolvaro.exe".
TEST(DescribeShortcut, ProgramAtADriveRootGetsNoDoubledBackslash) {
    const auto plan = DescribeShortcut(L"C:\\Desk", ProductAt(L"E:\\Tolvaro.exe"));
    EXPECT_EQ(plan.workingFolder, L"E:\\");
    EXPECT_EQ(plan.target, L"E:\\Tolvaro.exe");
    EXPECT_EQ(plan.iconLocation, L"E:\\Tolvaro.exe,0");
}

TEST(DescribeShortcut, NamesTheFileAfterTheProductAndCarriesTheComments) {
    const auto plan = DescribeShortcut(L"C:\\Users\\ana\\Desktop", ProductAt(L"C:\\Net Tools\\Tolvaro.exe"));
    EXPECT_EQ(plan.file, L"C:\\Users\\ana\\Desktop\\Tolvaro.lnk");
    EXPECT_EQ(plan.workingFolder, L"C:\\Net Tools\\");
    EXPECT_EQ(plan.target, L"C:\\Net Tools\\Tolvaro.exe");
    // 1 is SW_SHOWNORMAL, an ordinary window, neither minimised nor maximised.
    EXPECT_EQ(plan.windowStyle, 1);
    EXPECT_EQ(plan.description, L"Reset network settings");
}

TEST(StartMenuPlace, ThisProgramGoesIntoItsSubfolderOfTheMakersFolder) {
    const auto place = StartMenuPlaceFor(L"C:\\Start\\Programs", L"MyVestmoor:ZELQ");
    ASSERT_TRUE(place);
    // The order counts in this comparison: the parent comes first, since a folder cannot be
    // created inside one that is missing. The parent ends in a backslash here, but not in the case
    // without a subfolder.
    const std::vector<std::wstring> folders{L"C:\\Start\\Programs\\MyVestmoor\\",
                                            L"C:\\Start\\Programs\\MyVestmoor\\Quillmara"};
    EXPECT_EQ(place->foldersToEnsure, folders);
    EXPECT_EQ(place->shortcutFolder, L"C:\\Start\\Programs\\MyVestmoor\\Quillmara");
}

TEST(StartMenuPlace, ACodeWithNoRowGoesStraightIntoTheMakersFolder) {
    // Even an empty code leads to "MyVestmoor", so that folder does not depend on the code's
    // prefix.
    for (const wchar_t* code : {L"MyVestmoor:QQQQ", L"MyVestmoor:zelq", L""}) {
        const auto place = StartMenuPlaceFor(L"C:\\Start\\Programs", code);
        ASSERT_TRUE(place) << code;
        EXPECT_EQ(place->foldersToEnsure, std::vector<std::wstring>{L"C:\\Start\\Programs\\MyVestmoor"}) << code;
        EXPECT_EQ(place->shortcutFolder, L"C:\\Start\\Programs\\MyVestmoor") << code;
    }
}

// Without this rule the path would start at "\MyVestmoor", on the root of the current drive. Codes
// with and without a row are both tried, as they lead to different places.
TEST(StartMenuPlace, NothingWithoutAProgramsFolder) {
    EXPECT_FALSE(StartMenuPlaceFor(L"", L"MyVestmoor:ZELQ"));
    EXPECT_FALSE(StartMenuPlaceFor(L"", L"MyVestmoor:QQQQ"));
}

}  // namespace
}  // namespace tolvaro::shell
