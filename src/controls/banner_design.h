#pragma once
// VESTORA, the header banner: its parts and their places.
#include "controls/title_block.h"
#include "ui/design.h"

namespace tolvaro::controls {

enum BannerId : int {
    kIdBannerPicture = 500,  // ICO_RES
    kIdBannerDonate,         // IMG_DONATE
    kIdBannerTitle,          // APPTITLE
    kIdBannerDescription,    // APPDESP
};

const ui::WindowDesign& BannerDesign();

// The parts' places in a banner `width` by `height` twips: the donate
// picture 200 from the right edge.
TitleBlockPlaces LayOutBanner(double width, double height, double pictureWidth, double pictureHeight,
                              double donateWidth, double donateHeight, double titleHeight);

}  // namespace tolvaro::controls
