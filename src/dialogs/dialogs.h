#pragma once

namespace tolvaro::dialogs {

// Each creates and loads its dialog, or brings it forward when it is open.
void ShowAbout();     // SDK_ABOUT
void ShowCredits();   // FRM_OLDCREDIT
void ShowDonation();  // FRM_DONATION

}  // namespace tolvaro::dialogs
