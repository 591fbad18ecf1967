#include <windows.h>

#include <string>

#include "dialogs/dialogs.h"
#include "dialogs/donation_design.h"
#include "dialogs/web_addresses.h"
#include "ui/designed_window.h"
#include "ui/message_box_win32.h"
#include "ui/window_registry.h"

namespace tolvaro::dialogs {
namespace {

using namespace donation;

class DonationDialog final : public ui::DesignedWindow {
public:
    DonationDialog() : DesignedWindow(DonationDesign()) {}

private:
    void OnLoad() override {
        SetIcons(L"ZDONATE");
        FillDonationText();
    }

    // Each piece at the insertion point, with its line breaks but for the last.
    void FillDonationText() {
        const auto pieces = DonationPieces();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            std::wstring piece(pieces[i]);
            if (i + 1 < pieces.size()) piece += kDonationBreak;
            InsertAtCaret(kIdDonationText, piece);
        }
    }

    void OnClick(int id) override {
        switch (id) {
            case kIdCoffee: ui::OpenPage(address::kBuyMeACoffee); return;
            case kIdPayPal: ui::OpenPage(address::kPayPalDonation); return;
            case kIdLater: Close(); return;
        }
    }
};

}  // namespace

void ShowDonation() { ui::ShowWindowOnce<DonationDialog>(); }

}  // namespace tolvaro::dialogs
