/*
 * Remembers the high-contrast answer in `mode`, -1 until read and then 0 or 1, so that painting
 * can ask often without a system call.
 */
#include "ui/high_contrast.h"

#include <windows.h>

namespace tolvaro::ui {
namespace {

HighContrastSource source = nullptr;
int mode = -1;  // not read yet

bool AskWindows() {
    HIGHCONTRASTW contrast{sizeof contrast};
    return ::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

}  // namespace

bool HighContrastOn() {
    if (mode < 0) ReadHighContrast();
    return mode == 1;
}

void ReadHighContrast() { mode = (source ? source() : AskWindows()) ? 1 : 0; }

void SetHighContrastSource(HighContrastSource newSource) {
    source = newSource;
    // The next question then reads from the new source.
    mode = -1;
}

}  // namespace tolvaro::ui
