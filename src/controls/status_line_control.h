#pragma once
#include <windows.h>

#include <string>
#include <string_view>

#include "platform/status_line.h"

namespace tolvaro::controls {

// The one-line status text at the foot of a window. It answers WM_GETTEXT
// with the text it shows, for screen readers.
class StatusLineControl final : public IStatusLine {
public:
    HWND Create(HWND parent, int id, const RECT& placePixels);
    HWND hwnd() const { return hwnd_; }

    // Shows the text exactly as given (the saved design's text).
    void SetShownText(std::wstring_view text);
    // Shows one blank followed by the text, and repaints at once.
    void SetSubCaption(std::wstring_view text) override;
    std::wstring SubCaption() const;

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();

    HWND hwnd_ = nullptr;
};

}  // namespace tolvaro::controls
