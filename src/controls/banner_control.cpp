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

// Laid out once its parts are made, at its final size; then only when that
// size changes: being shown moves nothing, and the same size gives the same places.
void BannerControl::OnLoad() { LayoutBanner(); }

void BannerControl::OnResized(SIZE client) {
    if (client.cx != laidOut_.cx || client.cy != laidOut_.cy) LayoutBanner();
}

// The title and the description are made with their texts, which come from
// the product's identity and stay as they are for the life of the process:
// each label is measured once, with its own text, not first with the design's.
std::wstring BannerControl::CreationText(const ui::ControlDesign& control) {
    if (control.id == kIdTitle) return TitleText(win32::CurrentProduct());
    if (control.id == kIdDescription) return DescriptionText(win32::CurrentProduct());
    return DesignedWindow::CreationText(control);
}

// The four parts moved to their places for the banner's present size, from
// the sizes they were made with: nothing is loaded or measured again.
void BannerControl::LayoutBanner() {
    if (!hwnd() || !IsBuilt(kIdPicture)) return;  // not built yet
    RECT client{};
    ::GetClientRect(hwnd(), &client);
    laidOut_ = {client.right, client.bottom};
    const double width = ui::PixelsToTwips(client.right, Dpi()), height = ui::PixelsToTwips(client.bottom, Dpi());
    PlaceTitleBlock(*this, {kIdPicture, kIdDonate, kIdTitle, kIdDescription}, [&](const TitleBlockSizes& sizes) {
        return LayOutBanner(width, height, sizes.picture.width, sizes.picture.height, sizes.right.width,
                            sizes.right.height, sizes.titleHeight);
    });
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
