#include "dialogs/dialogs.h"
#include "dialogs/donation_design.h"
#include "ui/designed_window.h"
#include "ui/window_registry.h"

namespace tolvaro::dialogs {
namespace {

// All it does, its design says: its text, its two pages, and the button that closes it.
class DonationDialog final : public ui::DesignedWindow {
public:
    DonationDialog() : DesignedWindow(DonationDesign()) {}
};

}  // namespace

void ShowDonation() { ui::ShowWindowOnce<DonationDialog>(); }

}  // namespace tolvaro::dialogs
