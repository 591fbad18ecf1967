#include "controls/title_block_window.h"

namespace tolvaro::controls {

void PlaceTitleBlock(ui::DesignedWindow& window, const TitleBlockParts& parts,
                     const std::function<TitleBlockPlaces(const TitleBlockSizes&)>& places) {
    // The sizes as laid out, not read back from pixels (which would round them to whole pixels).
    const TitleBlockPlaces at = places({window.ExactControlPlace(parts.picture), window.ExactControlPlace(parts.right),
                                        window.ExactControlPlace(parts.title).height});
    window.MoveControl(parts.picture, at.pictureLeft, at.pictureTop);
    window.MoveControl(parts.right, at.rightLeft, at.rightTop);
    window.MoveControl(parts.title, at.titleLeft, at.titleTop);
    window.MoveControl(parts.description, at.descriptionLeft, at.descriptionTop);
}

}  // namespace tolvaro::controls
