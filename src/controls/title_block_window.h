#pragma once
// The title block laid out in a window of the kit: its parts' sizes read, the
// places worked out, the four parts moved.
#include <functional>

#include "controls/title_block.h"
#include "ui/designed_window.h"

namespace tolvaro::controls {

struct TitleBlockParts {
    int picture;
    int right;
    int title;
    int description;
};

// The sizes the places are worked out from, in twips.
struct TitleBlockSizes {
    ui::ExactTwipRect picture;
    ui::ExactTwipRect right;
    double titleHeight;
};

// Reads the parts' sizes, asks `places` where they go, and moves them there.
void PlaceTitleBlock(ui::DesignedWindow& window, const TitleBlockParts& parts,
                     const std::function<TitleBlockPlaces(const TitleBlockSizes&)>& places);

}  // namespace tolvaro::controls
