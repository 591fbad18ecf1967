/*
 * Reads the places of the title block's parts, hands them to the caller's function and moves the
 * four parts to its answer. The reading is finished before the first move, so the function sees
 * the places as they were.
 */
#include "controls/title_block_window.h"

namespace tolvaro::controls {

void PlaceTitleBlock(ui::DesignedWindow& window, const TitleBlockParts& parts,
                     const std::function<TitleBlockPlaces(const TitleBlockSizes&)>& places) {
    const ui::TwipRect picture = window.ControlPlace(parts.picture);
    const ui::TwipRect right = window.ControlPlace(parts.right);
    const TitleBlockPlaces at = places({picture, right, static_cast<double>(window.ControlPlace(parts.title).height)});
    window.MoveControl(parts.picture, at.pictureLeft, at.pictureTop);
    window.MoveControl(parts.right, at.rightLeft, at.rightTop);
    window.MoveControl(parts.title, at.titleLeft, at.titleTop);
    window.MoveControl(parts.description, at.descriptionLeft, at.descriptionTop);
}

}  // namespace tolvaro::controls
