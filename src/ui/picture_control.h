#pragma once
// Pictures, picture boxes, images and shapes: child windows that paint
// themselves; a picture box holds controls and passes their requests on.
#include <windows.h>

#include <string_view>

#include "platform/win32/unique_handle.h"
#include "ui/design.h"
#include "ui/window_base.h"

namespace tolvaro::ui {

// The messages of the pointer over a window: its shape, its moves and its buttons.
inline bool IsPointerMessage(UINT message) {
    return message == WM_SETCURSOR || (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK);
}

// What a picture asks of the window it stands in.
class PictureHost {
public:
    virtual int Dpi() const = 0;
    // The background behind a container: the window's, or a control's own or its container's.
    virtual HBRUSH BackBrush(HWND container) const = 0;
    // The parts drawn in the container, over its background.
    virtual void PaintParts(HWND container, HDC dc) const = 0;
    // What the window answers for a container of its own or a picture box in
    // it: the colours of the controls inside, their commands, screen readers
    // and the pointer. True, with the result, when it answered.
    virtual bool ContainerMessage(HWND container, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;

protected:
    ~PictureHost() = default;
};

// A picture with a window of its own, or, for one that holds nothing and
// takes no focus, drawn by its container (no Create).
class PictureControl : public WindowBase<PictureControl> {
public:
    PictureControl(PictureHost& owner, const ControlDesign& design) : owner_(owner), design_(design) {}
    HWND Create(HWND container, const PixelRect& place);
    void Load(std::wstring_view resource);
    // Its background, bitmap and border in `box` of a DC: its own window's
    // client area, or its place in its container's.
    void PaintPicture(HDC dc, const RECT& box, HBRUSH back) const;

private:
    friend class WindowBase<PictureControl>;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc);
    int Border() const { return design_.flatBorder || design_.borderColour ? 1 : 0; }  // one pixel wide, or none

    PictureHost& owner_;
    const ControlDesign& design_;
    win32::UniqueBitmap bitmap_;
    SIZE bitmapSize_{};
};

}  // namespace tolvaro::ui
