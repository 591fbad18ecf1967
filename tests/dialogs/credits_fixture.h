/*
 * Starts the program itself with the credits argument and compares the open dialog's caption and
 * labels with a set of texts the caller passes in, so the same check serves more than one
 * language.
 */
#pragma once
// The credits dialog as "/matz" opens it, and what the tests expect it to show.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "dialogs/credits_design.h"
#include "dialogs/web_addresses.h"

namespace tolvaro::dialogs {

// The local date rather than UTC, because the dialog's memory line shows the local one.
inline CalendarDate Today() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay};
}

class CreditsDialog : public DialogTest {
protected:
    HWND StartCredits() { return StartAndWait(TOLVARO_EXE_PATH, L"/matz", pinned::kCreditsCaption); }

    void ExpectLanguage(HWND credits, const CreditsTexts& texts, const wchar_t* separator = L"/") {
        EXPECT_EQ(Text(credits), texts.caption);
        EXPECT_EQ(Text(credits, credits::kIdHeader), texts.header);
        EXPECT_EQ(Text(credits, credits::kIdMemory), MemoryLine(texts, Today(), separator));
        EXPECT_EQ(Text(credits, credits::kIdCredit), CreditText(texts));
        EXPECT_EQ(Text(credits, credits::kIdExit), texts.exitCaption);
    }
};

}  // namespace tolvaro::dialogs
