#include "controls/status_line_rules.h"

#include "platform/text.h"

namespace tolvaro::controls {

std::wstring LineOfSubCaption(std::wstring_view subCaption) { return L" " + std::wstring(subCaption); }

std::wstring SubCaptionOf(std::wstring_view shownText) { return L" " + std::wstring(shownText); }

std::wstring CopiedTextOf(std::wstring_view shownText) { return TrimBlanks(shownText); }

StatusLineProperties ReadStatusLineProperties(const PropertyBag& design) {
    return {design.ReadText(kSubCaptionKey, kDefaultSubCaption), design.ReadColour(kBackColorKey, kDefaultBackColor)};
}

void WriteStatusLineProperties(const StatusLineProperties& properties, PropertyBag& design) {
    design.WriteText(kSubCaptionKey, properties.shownText, kDefaultSubCaption);
    design.WriteColour(kBackColorKey, properties.backColor, kDefaultBackColor);
}

StatusLineLayout ComputeStatusLineLayout(double controlWidth, double controlHeight, double labelHeight) {
    StatusLineLayout layout;
    // Centred: in a control 600 high, a label 200 high starts at 200.
    layout.labelTop = controlHeight / 2 - labelHeight / 2;
    // With 300 taken off the width, a control 5000 wide has a label of 4700 and 200 free on its
    // right.
    layout.labelLeft = 100;
    // A label cannot be narrower than nothing: a control under 300 twips leaves it as it was.
    if (const double width = controlWidth - 300; width >= 0) layout.labelWidth = width;
    layout.ruleEnd = controlWidth;
    return layout;
}

}  // namespace tolvaro::controls
