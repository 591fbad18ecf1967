#include "controls/banner_control.h"

#include <utility>

#include "controls/banner_design.h"
#include "platform/win32/product_identity_win32.h"

namespace tolvaro::controls {

using namespace banner;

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
    if (!hwnd() || !Control(kIdPicture)) return;  // not built yet
    SetPicture(kIdPicture, L"#100");
    RECT client{};
    ::GetClientRect(hwnd(), &client);
    const ui::TwipRect picture = ControlPlace(kIdPicture);
    const ui::TwipRect donate = ControlPlace(kIdDonate);
    const TitleBlockPlaces places =
        LayOutBanner(ui::PixelsToTwips(client.right, Dpi()), ui::PixelsToTwips(client.bottom, Dpi()), picture.width,
                     picture.height, donate.width, donate.height, ControlPlace(kIdTitle).height);
    MoveControl(kIdPicture, places.pictureLeft, places.pictureTop);
    MoveControl(kIdDonate, places.rightLeft, places.rightTop);
    MoveControl(kIdTitle, places.titleLeft, places.titleTop);
    MoveControl(kIdDescription, places.descriptionLeft, places.descriptionTop);
    SetControlText(kIdTitle, TitleText(win32::CurrentProduct()));
    SetControlText(kIdDescription, DescriptionText(win32::CurrentProduct()));
}

// A left press, or a right release, on the picture or the title.
void BannerControl::OnMouse(int id, MouseEvent event, MouseButton button, POINT) {
    if (id != kIdPicture && id != kIdTitle) return;
    const bool leftPress = event == MouseEvent::Down && button == MouseButton::Left;
    const bool rightRelease = event == MouseEvent::Up && button == MouseButton::Right;
    if (leftPress || rightRelease) pressed_(Press::About);
}

void BannerControl::OnClick(int id) {
    if (id == kIdDonate) pressed_(Press::Donation);
}

}  // namespace tolvaro::controls
