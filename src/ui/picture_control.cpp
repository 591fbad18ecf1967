#include "ui/picture_control.h"

#include "platform/win32/debug_log.h"
#include "platform/win32/product_identity_win32.h"
#include "ui/gdi.h"

namespace tolvaro::ui {
constexpr wchar_t kPictureClass[] = L"TolvaroPicture";

HWND PictureControl::Create(HWND container, const PixelRect& place) {
    if (!design_.picture.empty()) Load(design_.picture);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (design_.visible ? WS_VISIBLE : 0);
    // Keeps the picture's own painting off the controls the box holds.
    if (design_.kind == ControlKind::PictureBox) style |= WS_CLIPCHILDREN;
    if (design_.tabStop) style |= WS_TABSTOP;
    const DWORD exStyle = design_.kind == ControlKind::PictureBox ? WS_EX_CONTROLPARENT : 0;
    const std::wstring caption(design_.caption);
    return CreateAs(kPictureClass, 0, exStyle, style, caption.c_str(), place.left, place.top, place.Width(),
                    place.Height(), container, reinterpret_cast<HMENU>(static_cast<INT_PTR>(design_.id)));
}

void PictureControl::Load(std::wstring_view resource) {
    const std::wstring name(resource);
    bitmap_.reset(static_cast<HBITMAP>(
        ::LoadImageW(win32::ModuleInstance(), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    // A misspelt name would show nothing, and say nothing.
    if (!bitmap_) TOLVARO_LOG_ERROR(L"LoadImageW bitmap " + name, ::GetLastError());
    BITMAP info{};
    bitmapSize_ = bitmap_ && ::GetObjectW(bitmap_.get(), sizeof info, &info) ? SIZE{info.bmWidth, info.bmHeight}
                                                                               : SIZE{};
    if (hwnd()) ::InvalidateRect(hwnd(), nullptr, FALSE);
}

LRESULT PictureControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A handler may close the window, and this picture with it: nothing of it is touched after.
    if (LRESULT result = 0; owner_.ContainerMessage(hwnd(), message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_NCHITTEST:
            if (design_.kind == ControlKind::Shape) return HTTRANSPARENT;  // a rule, not a target
            break;
        case WM_ERASEBKGND: return 1;  // painted in one go
        // The focus shows on a picture that takes it, as on a button.
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_UPDATEUISTATE:
            ::InvalidateRect(hwnd(), nullptr, FALSE);
            break;
        case WM_PAINT:
        case WM_PRINTCLIENT: return PaintMessage(message, wParam);
    }
    return ::DefWindowProcW(hwnd(), message, wParam, lParam);
}

void PictureControl::Paint(HDC dc) {
    RECT client;
    ::GetClientRect(hwnd(), &client);
    PaintPicture(dc, client, owner_.BackBrush(hwnd()));
    const int border = Border();
    if (::GetFocus() == hwnd() && !(::SendMessageW(hwnd(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
        RECT focus = client;
        ::InflateRect(&focus, -(border + 1), -(border + 1));
        ::DrawFocusRect(dc, &focus);
    }
    // Last, as a part's own window would lie over all of it.
    owner_.PaintParts(hwnd(), dc);
}

void PictureControl::PaintPicture(HDC dc, const RECT& box, HBRUSH back) const {
    if (back) ::FillRect(dc, &box, back);
    const int border = Border();
    if (bitmap_) {
        // At its own size, scaled only with the DPI; a box smaller than the picture clips it.
        const int saved = ::SaveDC(dc);
        ::IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
        win32::MemoryDc memory(dc);
        memory.Select(bitmap_.get());
        const int dpi = owner_.Dpi();
        const int width = ::MulDiv(bitmapSize_.cx, dpi, 96), height = ::MulDiv(bitmapSize_.cy, dpi, 96);
        const int left = box.left + border, top = box.top + border;
        if (width == bitmapSize_.cx && height == bitmapSize_.cy) {
            ::BitBlt(dc, left, top, width, height, memory.get(), 0, 0, SRCCOPY);
        } else {
            ::SetStretchBltMode(dc, HALFTONE);
            ::SetBrushOrgEx(dc, 0, 0, nullptr);
            ::StretchBlt(dc, left, top, width, height, memory.get(), 0, 0, bitmapSize_.cx, bitmapSize_.cy, SRCCOPY);
        }
        ::RestoreDC(dc, saved);
    }
    if (border) {
        const Colour colour = design_.borderColour.value_or(kSystemColourFlag | COLOR_WINDOWFRAME);
        FrameSolid(dc, box, ToColourRef(colour, ColourRole::Line));
    }
}

}  // namespace tolvaro::ui
