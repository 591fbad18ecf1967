#include "controls/banner_control.h"

#include <utility>

#include "controls/banner_design.h"
#include "platform/win32/product_identity_win32.h"

namespace tolvaro::controls {

using ui::MouseButton;
using ui::MouseEvent;

BannerControl::BannerControl(std::function<void(Press)> pressed)
    : DesignedWindow(BannerDesign()), pressed_(std::move(pressed)) {}

bool BannerControl::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT&) {
    if (message == WM_SIZE || (message == WM_SHOWWINDOW && wParam)) LayoutBanner();
    return false;  // the kit goes on with it
}

// Each step on its own; the picture is loaded again and the texts rebuilt each time.
void BannerControl::LayoutBanner() {
    if (!hwnd() || !Control(kIdBannerPicture)) return;  // not built yet
    SetPicture(kIdBannerPicture, L"#100");
    RECT client{};
    ::GetClientRect(hwnd(), &client);
    const ui::TwipRect picture = ControlPlace(kIdBannerPicture);
    const ui::TwipRect donate = ControlPlace(kIdBannerDonate);
    const TitleBlockPlaces places =
        LayOutBanner(ui::PixelsToTwips(client.right, Dpi()), ui::PixelsToTwips(client.bottom, Dpi()), picture.width,
                     picture.height, donate.width, donate.height, ControlPlace(kIdBannerTitle).height);
    MoveControl(kIdBannerPicture, places.pictureLeft, places.pictureTop);
    MoveControl(kIdBannerDonate, places.rightLeft, places.rightTop);
    MoveControl(kIdBannerTitle, places.titleLeft, places.titleTop);
    MoveControl(kIdBannerDescription, places.descriptionLeft, places.descriptionTop);
    SetControlText(kIdBannerTitle, TitleText(win32::CurrentProduct()));
    SetControlText(kIdBannerDescription, DescriptionText(win32::CurrentProduct()));
}

// A left press, or a right release, on the picture or the title.
void BannerControl::OnMouse(int id, MouseEvent event, MouseButton button, POINT) {
    if (id != kIdBannerPicture && id != kIdBannerTitle) return;
    const bool leftPress = event == MouseEvent::Down && button == MouseButton::Left;
    const bool rightRelease = event == MouseEvent::Up && button == MouseButton::Right;
    if (leftPress || rightRelease) pressed_(Press::About);
}

void BannerControl::OnClick(int id) {
    if (id == kIdBannerDonate) pressed_(Press::Donation);
}

}  // namespace tolvaro::controls
