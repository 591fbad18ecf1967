#pragma once
// VESTORA, the header banner: its parts and their places.
#include "controls/title_block.h"
#include "ui/design.h"

namespace tolvaro::controls {

namespace banner {
enum BannerId : int {
    kIdPicture = 500,  // ICO_RES
    kIdDonate,         // IMG_DONATE
    kIdTitle,          // APPTITLE
    kIdDescription,    // APPDESP
};
}  // namespace banner

const ui::WindowDesign& BannerDesign();

// The parts' places in a banner `width` by `height` twips: the donate
// picture 200 from the right edge.
TitleBlockPlaces LayOutBanner(double width, double height, double pictureWidth, double pictureHeight,
                              double donateWidth, double donateHeight, double titleHeight);

}  // namespace tolvaro::controls
