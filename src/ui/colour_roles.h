#pragma once
// Which colour a design's colour is shown in. As designed, it is the
// design's own; with the user's high-contrast theme on, the system colour of
// what the colour is for (its role), so that every window draws with the
// theme's few colours. Portable: the windows apply it where they turn a
// design colour into a screen colour.
#include "ui/design.h"

namespace tolvaro::ui {

enum class ColourRole {
    Back,       // a window's, a panel's, a picture's or a label's background
    Text,       // a text on a background
    Block,      // a block set apart by its colour: a heading or a strip
    BlockText,  // the text of such a block
    Line,       // lines, rules and borders
};

inline constexpr Colour kButtonFaceColour = kSystemColourFlag | 15;  // COLOR_BTNFACE

// The system colour a role takes in high contrast. `behind` is the design
// colour the text stands on (for Text), or the background itself (for Back):
// on the button face, the button's colours.
Colour HighContrastColour(ColourRole role, Colour behind);

// The colour shown: the design's, or in high contrast its role's. For a text,
// `behind` is the design colour of what it stands on.
Colour ShownColour(ColourRole role, Colour design, bool highContrast, Colour behind = kWhite);

// A control's own background: a label's is a block set apart from its
// container; a shape is a rule; any other a background.
ColourRole BackRole(const ControlDesign& control);
// A control's text: a block's text on a label with a background of its own.
ColourRole TextRole(const ControlDesign& control);
// The design colour a control's text stands on: its own background, or its
// container's (`containerColour`) where it has none or lets it show through.
Colour TextBehind(const ControlDesign& control, Colour containerColour);

}  // namespace tolvaro::ui
