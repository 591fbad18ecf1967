#pragma once
// The title block of the banner and of the About dialog: a picture on the
// left, the product's name and description beside it, a picture on the
// right. Places in twips, worked out exactly and rounded only when drawn.
#include <string>

#include "platform/product_identity.h"

namespace tolvaro::controls {

struct TitleBlockPlaces {
    double pictureLeft, pictureTop;
    double rightLeft, rightTop;
    double titleLeft, titleTop;
    double descriptionLeft, descriptionTop;
};

// `height`: the block's; the pictures halfway down, the left one 200 from the
// left edge, the right one at `rightLeft`; the title beside the left picture
// a quarter down less a quarter of its height; the description right under it.
TitleBlockPlaces LayOutTitleBlock(double height, double pictureWidth, double pictureHeight, double rightLeft,
                                  double rightHeight, double titleHeight);

// One blank, the product's name, one blank, its version.
std::wstring TitleText(const ProductIdentity& product);
// Two blanks and the file description, its "&" doubled so that it shows as written.
std::wstring DescriptionText(const ProductIdentity& product);
// A label shows a single "&" as an access-key marker: "&&" shows one.
std::wstring DoubleAmpersands(std::wstring_view text);

}  // namespace tolvaro::controls
