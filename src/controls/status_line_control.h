#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "controls/property_bag.h"
#include "platform/win32/unique_handle.h"
#include "ui/custom_control.h"
#include "ui/window_base.h"

namespace tolvaro::controls {

// CTLSTATUSBAR: one line of status text under a dotted rule along the top
// edge. Its text is the label LBLSTATUSBAR, which the control draws itself
// (a window of its own would cost a dozen round trips to the window system
// as the main window opens); its colour is its own background. It answers
// WM_GETTEXT with the text it shows, for screen readers. A double-click on
// it copies the text. It lays itself out when shown and on every resize; the
// label keeps the width the layout gave it when its text changes.
//
// After each write of SubCaption or BackColor the host gets WM_NOTIFY with
// code kPropertyChanged; lParam points to a PropertyChangedNotice that names
// the property ("SubCaption" or "BackColor").
class StatusLineControl final : public ui::CustomControl,
                                public ui::WindowBase<StatusLineControl> {
public:
    static constexpr UINT kPropertyChanged = 1;
    struct PropertyChangedNotice {
        NMHDR header;
        const wchar_t* property;
    };

    StatusLineControl() = default;
    StatusLineControl(const StatusLineControl&) = delete;
    StatusLineControl& operator=(const StatusLineControl&) = delete;

    // Created with the design values: "Please wait..initializing" on the
    // menu colour, until the host's design is read.
    HWND Create(HWND parent, int id, const RECT& placePixels);
    using WindowBase::hwnd;
    HWND Window() const override { return hwnd(); }
    // At another DPI the label keeps its width in twips, and its text's height in the new font.
    void DpiChanged(int dpi) override;
    // Where the label's text is drawn, in the control's client area.
    RECT LabelPlace() const { return label_; }

    // The host's saved design: keys "SubCaption" and "BackColor".
    void ReadProperties(const PropertyBag& design);

    // Shows the text exactly as given (the saved design's text).
    void SetShownText(std::wstring_view text);
    std::wstring ShownText() const;
    // Shows one blank followed by the text, and repaints at once.
    void SetSubCaption(std::wstring_view text);
    // One blank followed by what the label shows.
    std::wstring SubCaption() const;
    std::uint32_t BackColor() const { return backColor_; }
    void SetBackColor(std::uint32_t colour);

private:
    friend class ui::WindowBase<StatusLineControl>;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCreate();
    int LabelHeight() const;
    void OnDoubleClick();
    void Paint(HDC dc);

    void LayoutStatusLine();
    bool LaidOutAtItsSize() const;
    void CopyStatusText(std::wstring_view text);
    void SetCopiedTooltip();
    void RepaintLabel();
    void NotifyPropertyChanged(const wchar_t* property);

    RECT label_{};
    std::wstring text_;
    win32::UniqueWindow tooltip_;
    win32::UniqueFont font_;
    std::uint32_t backColor_ = 0;
    int ruleEnd_ = 0;  // pixels
    SIZE laidOut_{-1, -1};  // the client size of the last layout
    int dpi_ = 96;
};

}  // namespace tolvaro::controls
