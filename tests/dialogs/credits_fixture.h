#pragma once
// The credits dialog as "/matz" opens it, and what the tests expect it to show.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "dialogs/credits_design.h"
#include "dialogs/web_addresses.h"

namespace tolvaro::dialogs {

inline constexpr wchar_t kEnglishCaption[] = L"Hi.This is old credit about who is...";
inline constexpr wchar_t kMalayCaption[] = L"Hai.Ini adalah sebuah kredit lama mengenai...";

inline CalendarDate Today() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay};
}

class CreditsDialog : public DialogTest {
protected:
    HWND StartCredits() { return StartAndWait(TOLVARO_EXE_PATH, L"/matz", kEnglishCaption); }

    void ExpectLanguage(HWND credits, const CreditsTexts& texts, const wchar_t* separator = L"/") {
        EXPECT_EQ(Text(credits), texts.caption);
        EXPECT_EQ(Text(credits, credits::kIdHeader), texts.header);
        EXPECT_EQ(Text(credits, credits::kIdMemory), MemoryLine(texts, Today(), separator));
        EXPECT_EQ(Text(credits, credits::kIdCredit), CreditText(texts));
        EXPECT_EQ(Text(credits, credits::kIdExit), texts.exitCaption);
    }
    static bool CaptionBecomes(HWND credits, const std::wstring& caption) {
        return rig::TolvaroRun::WaitForText(credits, caption);
    }
};

}  // namespace tolvaro::dialogs
