/*
 * Checks the wording of the credits dialog and the functions that build on it, without opening a
 * window. A table pins texts in English and Malay, and the tests after it check how such texts are
 * joined: paragraphs and mail addresses into the credit, a date and a separator into the memory
 * line. The last test follows the menu from each item's id to the page it opens.
 */
#include "dialogs/credits_design.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogs/web_addresses.h"
#include "pinned_texts.h"

namespace tolvaro::dialogs {
namespace {

TEST(CreditsTexts, BothLanguagesAsWritten) {
    struct Row {
        const char* item;
        std::wstring_view CreditsTexts::*field;
        std::wstring_view english;
        std::wstring_view malay;
    };
    // Blanks at the ends belong to the texts, because the pieces are joined with nothing added.
    // The lead-in ends in one, and the piece before the number has one on either side; without
    // them the date or the number would run into the words.
    const Row rows[] = {
        {"memory lead-in", &CreditsTexts::memoryLeadIn, L"From past to future. Nostalgia 2003-2010 , Today is : ",
         L"Masa lepas dan kini. Kenangan 2003-2010 , Hari ini : "},
        {"before the number", &CreditsTexts::memoryBeforeNumber, L" ,past ", L" ,telah "},
        {"memory end", &CreditsTexts::memoryEnd, L" years ago.", L" tahun berlalu."},
        {"close button", &CreditsTexts::exitCaption, L"Close", L"Tutup"},
        {"header", &CreditsTexts::header, L"Hello,my name is Ardeno, The programmer who is develop this software.",
         L"Hello,Nama saya Ardeno. Programmer yang membangunkan perisian ini."},
        {"caption", &CreditsTexts::caption, pinned::kCreditsCaption,
         pinned::kCreditsCaptionMalay},
        {"paragraph 1", &CreditsTexts::paragraph1,
         L"Ardeno dedicates this software to all his friends, close acquaintances and family members of ardeno. "
         L"Thank you above all.",
         L"Perisian ini ardeno dedikasikan kepada semua rakan-rakan ,kenalan rapat dan ahli keluarga ardeno.Terima "
         L"kasih diatas segalanya."},
        {"paragraph 2", &CreditsTexts::paragraph2,
         L"It helps ardeno a lot. Enthusiasm, ideas and test use of this software for ardeno to continue to upgrade "
         L"and advance this software, for the present and future.",
         L"Ianya banyak membantu ardeno.Semangat , idea dan guna uji perisian ini untuk ardeno terus menaik-taraf dan "
         L"memajukan perisian ini,untuk di masa kini dan akan datang."},
        {"paragraph 3", &CreditsTexts::paragraph3Start,
         L"Oh yes, if you find a bug or any problem regarding this software please e-mail ardeno at ",
         L"Oh ya,jika terjumpa pepijat atau sebarang masalah mengenai perisian ini sila e-mailkan ardeno di "},
    };
    for (const Row& row : rows) {
        // The row holds a pointer to a member, so the same field is read from both languages, and
        // a further text needs just one more row.
        EXPECT_EQ(EnglishCredits().*row.field, row.english) << row.item;
        EXPECT_EQ(MalayCredits().*row.field, row.malay) << row.item;
    }
}

TEST(CreditsTexts, TheCreditHasBlankLinesBetweenParagraphsAndEndsWithTheAddressesAndTheWelcome) {
    // Pointers, since a braced list cannot hold references; both functions return objects that can
    // be pointed to, so no texts are copied.
    for (const CreditsTexts* texts : {&EnglishCredits(), &MalayCredits()}) {
        const std::wstring credit = CreditText(*texts);
        const std::wstring start =
            std::wstring(texts->paragraph1) + L"\r\n\r\n" + std::wstring(texts->paragraph2) + L"\r\n\r\n";
        EXPECT_EQ(credit.substr(0, start.size()), start);
        // The third paragraph's text ends in a blank, ready for the first address. Nothing is put
        // between the full stop and the welcome, so any break there must come from the welcome
        // itself.
        const std::wstring end = std::wstring(texts->paragraph3Start) + std::wstring(address::kAuthorMail) + L" or " +
                                 std::wstring(address::kAuthorMailOther) + L" ." + std::wstring(texts->feedbackWelcome);
        // Compares all that follows the start, so together the two checks cover the whole credit,
        // and an extra character anywhere fails.
        EXPECT_EQ(credit.substr(start.size()), end);
    }
    // No at sign for harvesters: the word at in brackets, with a blank either side.
    for (std::wstring_view mail : {address::kAuthorMail, address::kAuthorMailOther}) {
        EXPECT_EQ(mail.find(L'@'), std::wstring_view::npos);
        EXPECT_NE(mail.find(L" [at] "), std::wstring_view::npos);
    }
}

// The number is the year less 2003, whatever the day and month: 31 December 2025 gives 22, and 1
// January 2026, a day later, gives 23. Day and month are padded to two digits, so 5 June comes out
// as 05-06.
TEST(MemoryLine, DayMonthAndYearWithTheLocalesSeparatorAndTheCalendarYearsSince2003) {
    struct Case {
        CalendarDate date;
        const wchar_t* separator;
        const wchar_t* datePart;
        int years;
    };
    const Case cases[] = {
        {{2025, 12, 17}, L"/", L"17/12/2025", 22},
        {{2025, 12, 31}, L".", L"31.12.2025", 22},
        {{2026, 1, 1}, L"/", L"01/01/2026", 23},  // a new year, one more
        {{2026, 6, 5}, L"-", L"05-06-2026", 23},
        {{2026, 12, 31}, L"/", L"31/12/2026", 23},
    };
    for (const Case& c : cases) {
        // The wording is written out here instead of being read from the texts, so the check does
        // not lean on the fields that the function itself uses.
        EXPECT_EQ(MemoryLine(EnglishCredits(), c.date, c.separator),
                  std::wstring(L"From past to future. Nostalgia 2003-2010 , Today is : ") + c.datePart + L" ,past " +
                      std::to_wstring(c.years) + L" years ago.");
        EXPECT_EQ(MemoryLine(MalayCredits(), c.date, c.separator),
                  std::wstring(L"Masa lepas dan kini. Kenangan 2003-2010 , Hari ini : ") + c.datePart + L" ,telah " +
                      std::to_wstring(c.years) + L" tahun berlalu.");
    }
}

TEST(CreditsMenu, EachItemOpensItsOwnPage) {
    const ui::MenuDesign* menu = ui::FindMenu(CreditsDesign(), credits::kIdMenuMain);
    ASSERT_TRUE(menu);
    const std::wstring_view captions[] = {L"My Personal Blogger", L"My Personal Facebook",
                                          L"My Personal Youtube Channel", L"> More info about me"};
    const std::wstring_view pages[] = {address::kAuthorBlog, address::kAuthorFacebook, address::kAuthorYoutube,
                                       address::kAuthorAboutMe};
    // Fatal, because the loop reads four items by index.
    ASSERT_EQ(menu->items.size(), 4u);
    // The place in the menu ties a caption to its page, so swapping two items fails even if each
    // still opens the right page.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(menu->items[i].caption, captions[i]);
        EXPECT_EQ(PageOfMenuItem(menu->items[i].id), pages[i]);
    }
    // The Close button's id belongs to no menu item and gives no value at all, which a caller can
    // tell apart from an address.
    EXPECT_EQ(PageOfMenuItem(credits::kIdExit), std::nullopt);
}

}  // namespace
}  // namespace tolvaro::dialogs
