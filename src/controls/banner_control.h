#pragma once
#include <windows.h>

#include <functional>

#include "ui/designed_window.h"

namespace tolvaro::controls {

// VESTORA: the product picture, name, description and donate picture along
// the top of a window. It lays its parts out itself once it is made, and
// again when its size changes (at a new DPI too). What its parts are pressed
// for, its host does: the picture and the title stand for About, the donate
// picture for the donation dialog.
class BannerControl final : public ui::DesignedWindow, public ui::CustomControl {
public:
    enum class Press { About, Donation };
    explicit BannerControl(std::function<void(Press)> pressed);

    HWND Window() const override { return hwnd(); }
    void DpiChanged(int dpi) override { ApplyDpi(dpi, nullptr); }

private:
    void OnResized(SIZE client) override;
    void OnMouse(int id, ui::MouseEvent event, ui::MouseButton button, POINT screen) override;
    void OnClick(int id) override;
    std::wstring CreationText(const ui::ControlDesign& control) override;
    void OnLoad() override;
    void LayoutBanner();

    std::function<void(Press)> pressed_;
    SIZE laidOut_{-1, -1};  // the client size of the last layout
};

}  // namespace tolvaro::controls
