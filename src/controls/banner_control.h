#pragma once
#include <windows.h>

#include "ui/designed_window.h"

namespace tolvaro::controls {

// VESTORA: the product picture, name, description and donate picture along
// the top of a window. It lays its parts out itself when shown and on every
// resize; its picture and title open the About dialog, its donate picture
// the donation dialog.
class BannerControl final : public ui::DesignedWindow {
public:
    BannerControl();

private:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnMouse(int id, ui::MouseEvent event, ui::MouseButton button, POINT screen) override;
    void OnClick(int id) override;
    void LayoutBanner();
};

}  // namespace tolvaro::controls
