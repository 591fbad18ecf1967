#include "controls/banner_control.h"

#include <utility>

#include "controls/banner_design.h"
#include "controls/title_block_window.h"
#include "platform/win32/product_identity_win32.h"
#include "platform/win32/startup_marks.h"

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
    const double width = ui::PixelsToTwips(client.right, Dpi()), height = ui::PixelsToTwips(client.bottom, Dpi());
    PlaceTitleBlock(*this, {kIdPicture, kIdDonate, kIdTitle, kIdDescription}, [&](const TitleBlockSizes& sizes) {
        return LayOutBanner(width, height, sizes.picture.width, sizes.picture.height, sizes.right.width,
                            sizes.right.height, sizes.titleHeight);
    });
    SetControlText(kIdTitle, TitleText(win32::CurrentProduct()));
    SetControlText(kIdDescription, DescriptionText(win32::CurrentProduct()));
    TOLVARO_MARK(L"banner laid out");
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
