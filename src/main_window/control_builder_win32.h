#pragma once
// Turns a window design into controls at the window's DPI.
#include <windows.h>

#include <functional>
#include <vector>

#include "main_window/window_design.h"
#include "platform/win32/unique_handle.h"

namespace tolvaro::main_window {

// The window's DPI: its own where Windows tells it, else the screen's
// (the screen's alone for no window).
int WindowDpi(HWND window);
COLORREF ToColorRef(Colour colour);

// The controls built from one design, with the fonts and brushes they draw
// with, which live as long as this object.
class BuiltControls {
public:
    // Makes the control of a kind the builder does not create itself (the
    // status line); returns its window, or null.
    using CustomFactory = std::function<HWND(const ControlDesign&, HWND container, const PixelRect& place)>;

    void Build(HWND window, const WindowDesign& design, int dpi, const CustomFactory& custom);
    HWND Control(int id) const;
    int IdOf(HWND control) const;  // 0 when not one of these controls

    // Answers WM_CTLCOLOR* for the controls that have colours of their own.
    bool AnswerColour(HWND control, HDC dc, LRESULT& brush) const;
    // Fills the window's (or a picture box's) background with its colour.
    bool EraseBackground(HWND area, HDC dc) const;

private:
    struct Built {
        const ControlDesign* design;
        HWND hwnd;
        HBRUSH back;  // null: the kind's default
    };
    HFONT FontFor(const FontDesign& font, int dpi);
    HBRUSH BrushFor(Colour colour);
    const Built* Find(HWND hwnd) const;

    HWND window_ = nullptr;
    HBRUSH windowBack_ = nullptr;
    std::vector<Built> controls_;
    std::vector<std::pair<FontDesign, win32::UniqueGdiObject>> fonts_;
    std::vector<std::pair<Colour, win32::UniqueGdiObject>> brushes_;
};

}  // namespace tolvaro::main_window
