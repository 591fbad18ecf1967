#pragma once
// Whether the user's high-contrast theme is on: asked of Windows once, and
// again when a window hears that the system's colours or the theme changed.
namespace tolvaro::ui {

// As last read; read at the first question.
bool HighContrastOn();
// Asks again: of Windows, or of the source a host has set.
void ReadHighContrast();

// What the windows take for the mode in place of Windows' answer (null:
// Windows'): for a host that shows the windows in high contrast where Windows
// cannot say it is on (Wine never does).
using HighContrastSource = bool (*)();
void SetHighContrastSource(HighContrastSource source);

}  // namespace tolvaro::ui
