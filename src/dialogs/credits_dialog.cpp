#include <windows.h>

#include <string>

#include "dialogs/credits_design.h"
#include "dialogs/dialogs.h"
#include "ui/designed_window.h"
#include "ui/message_box.h"
#include "ui/window_registry.h"

namespace tolvaro::dialogs {
namespace {

using namespace credits;

// Local time, not UTC, so the date turns at the user's own midnight.
CalendarDate Today() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay};
}

// The call returns zero on failure, and the slash then keeps the date readable.
std::wstring DateSeparator() {
    wchar_t separator[8] = L"";
    if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDATE, separator, 8) <= 0) return L"/";
    return separator;
}

class CreditsDialog final : public ui::DesignedWindow {
public:
    CreditsDialog() : DesignedWindow(CreditsDesign()) {}

    // Inside the class ShowCredits means the private member, which hides the free function that
    // opens the window.
    void ShowEnglishCredits() { ShowCredits(EnglishCredits()); }
    void ShowMalayCredits() { ShowCredits(MalayCredits()); }

private:
    void OnLoad() override { ShowEnglishCredits(); }

    // The clock is read at each call, so every switch of language brings the memory line up to date.
    void ShowCredits(const CreditsTexts& texts) {
        SetControlText(kIdMemory, MemoryLine(texts, Today(), DateSeparator()));
        SetControlText(kIdExit, texts.exitCaption);
        SetControlText(kIdHeader, texts.header);
        SetCaption(texts.caption);
        SetControlText(kIdCredit, CreditText(texts));
    }

    // The close button needs no case, as its design marks it as closing the window.
    void OnClick(int id) override {
        switch (id) {
            case kIdFlagEnglish: ShowEnglishCredits(); return;
            case kIdFlagMalay: ShowMalayCredits(); return;
        }
    }

    // Moves with no button held stop at the first test. The author button answers both press and
    // release, the photograph release alone, with whichever button.
    void OnMouse(int id, ui::MouseEvent event, ui::MouseButton button, POINT screen) override {
        if (button == ui::MouseButton::None) return;
        const bool author = id == kIdAuthor && event != ui::MouseEvent::Move;
        const bool photo = id == kIdPhoto && event == ui::MouseEvent::Up;
        if (author || photo) PopUpMenu(kIdMenuMain, screen);
    }
};

}  // namespace

void ShowCredits() { ui::ShowWindowOnce<CreditsDialog>(); }

}  // namespace tolvaro::dialogs
