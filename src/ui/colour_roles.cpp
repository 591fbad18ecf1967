#include "ui/colour_roles.h"

namespace tolvaro::ui {
namespace {

// The system colours by their indices (winuser.h).
constexpr Colour System(int index) { return kSystemColourFlag | static_cast<Colour>(index); }
constexpr int kWindow = 5, kWindowText = 8, kHighlight = 13, kHighlightText = 14, kButtonFace = 15,
              kButtonText = 18;

struct Rule {
    ColourRole role;
    bool onButtonFace;  // only where the design has the button face behind it
    int systemColour;
};

// The first rule of the role that fits wins. Headings keep their blocks, in
// the selection's colours, which every theme gives a contrast between.
constexpr Rule kRules[] = {
    {ColourRole::Back, true, kButtonFace},
    {ColourRole::Back, false, kWindow},
    {ColourRole::Text, true, kButtonText},
    {ColourRole::Text, false, kWindowText},
    {ColourRole::Block, false, kHighlight},
    {ColourRole::BlockText, false, kHighlightText},
    {ColourRole::Line, false, kWindowText},
};

}  // namespace

Colour HighContrastColour(ColourRole role, Colour behind) {
    const bool onButtonFace = behind == kButtonFaceColour;
    for (const Rule& rule : kRules)
        if (rule.role == role && (!rule.onButtonFace || onButtonFace)) return System(rule.systemColour);
    return System(kWindowText);
}

Colour ShownColour(ColourRole role, Colour design, bool highContrast, Colour behind) {
    if (!highContrast) return design;
    return HighContrastColour(role, role == ColourRole::Back ? design : behind);
}

ColourRole BackRole(const ControlDesign& control) {
    if (control.kind == ControlKind::Shape) return ColourRole::Line;
    if (control.kind == ControlKind::Label && control.backColour && !control.transparent) return ColourRole::Block;
    return ColourRole::Back;
}

ColourRole TextRole(const ControlDesign& control) {
    return BackRole(control) == ColourRole::Block ? ColourRole::BlockText : ColourRole::Text;
}

Colour TextBehind(const ControlDesign& control, Colour containerColour) {
    // A text box is the window's colour unless its design says otherwise.
    if (control.kind == ControlKind::TextBox) return control.backColour.value_or(kWindowColour);
    return control.backColour && !control.transparent ? *control.backColour : containerColour;
}

}  // namespace tolvaro::ui
