/*
 * Works out the title block's places and texts from plain sizes and a product record, with no
 * window involved.
 */
#include "controls/title_block.h"

namespace tolvaro::controls {

TitleBlockPlaces LayOutTitleBlock(double height, double pictureWidth, double pictureHeight, double rightLeft,
                                  double rightHeight, double titleHeight) {
    TitleBlockPlaces places{};
    places.pictureLeft = 200;
    places.pictureTop = height / 2 - pictureHeight / 2;
    places.rightLeft = rightLeft;
    places.rightTop = height / 2 - rightHeight / 2;
    places.titleLeft = places.pictureLeft + pictureWidth + 100;
    // In a block 795 high, a title 330 high starts at 198.75 - 82.5 = 116.25, and the description
    // follows at 446.25.
    places.titleTop = height / 4 - titleHeight / 4;
    places.descriptionLeft = places.pictureLeft + pictureWidth + 100;
    places.descriptionTop = places.titleTop + titleHeight;
    return places;
}

std::wstring DoubleAmpersands(std::wstring_view text) {
    std::wstring doubled;
    for (wchar_t c : text) {
        doubled += c;
        // Not to be applied twice: "R&D" becomes "R&&D", and a second pass would make it "R&&&&D".
        if (c == L'&') doubled += L'&';
    }
    return doubled;
}

std::wstring TitleText(const ProductIdentity& product) {
    return L" " + product.productName + L" " + VersionText(product);
}

std::wstring DescriptionText(const ProductIdentity& product) { return L"  " + DoubleAmpersands(product.fileDescription); }

}  // namespace tolvaro::controls
