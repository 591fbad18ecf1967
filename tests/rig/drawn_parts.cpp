/*
 * Looks up a label that has no window of its own by its control id and gives its accessible text,
 * or the point to click. A window's class name picks its design; the design tells the label's
 * container and its place among the parts drawn there, and that place indexes the accessible
 * children read from the live container. Both public functions share FindDrawn, which tries the
 * window itself first and then its descendants, and a step that fails ends in an empty optional.
 */
#include "rig/drawn_parts.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "controls/banner_design.h"
#include "dialogs/about_design.h"
#include "dialogs/credits_design.h"
#include "dialogs/donation_design.h"
#include "main_window/net_tweak_design.h"
#include "rig/driver.h"
#include "ui/design.h"

namespace rig {
namespace {

using tolvaro::ui::ControlDesign;
using tolvaro::ui::WindowDesign;

const WindowDesign* DesignOf(HWND window) {
    wchar_t name[128] = L"";
    if (!::GetClassNameW(window, name, 128)) return nullptr;
    for (const WindowDesign* design :
         {&tolvaro::main_window::NetTweakDesign(), &tolvaro::controls::BannerDesign(), &tolvaro::dialogs::AboutDesign(),
          &tolvaro::dialogs::CreditsDesign(), &tolvaro::dialogs::DonationDesign()})
        if (design->className == name) return design;
    return nullptr;
}

// A drawn label and the window that draws it.
struct Drawn {
    HWND container;
    AccessibleText text;
};

// The drawn label in a window of that design: its container tells its parts
// as accessible children in the kit's own order.
std::optional<Drawn> InWindow(HWND window, const WindowDesign& design, int id) {
    const ControlDesign* label = tolvaro::ui::FindControl(design, id);
    if (!label || !label->windowless) return std::nullopt;
    const std::vector<const ControlDesign*> parts = tolvaro::ui::DrawnPartsOf(design, label->container);
    // Place ties design to screen: with parts 7, 9, 12 and label 9 the index is 1, so texts[1] is
    // taken.
    const std::size_t index = static_cast<std::size_t>(std::find(parts.begin(), parts.end(), label) - parts.begin());
    const HWND container =
        label->container == tolvaro::ui::kNoContainer ? window : TolvaroRun::Descendant(window, label->container);
    if (!container) return std::nullopt;
    std::vector<AccessibleText> texts = TolvaroRun::AccessibleTexts(container);
    // Fewer live children than the design has parts must not read past the end.
    if (index >= texts.size()) return std::nullopt;
    return Drawn{container, std::move(texts[index])};
}

std::optional<Drawn> FindDrawn(HWND window, int id) {
    if (const WindowDesign* design = DesignOf(window))
        if (auto label = InWindow(window, *design, id)) return label;
    for (HWND part : TolvaroRun::Descendants(window))
        if (const WindowDesign* design = DesignOf(part))
            if (auto label = InWindow(part, *design, id)) return label;
    return std::nullopt;
}

}  // namespace

std::optional<AccessibleText> FindDrawnLabel(HWND window, int id) {
    auto label = FindDrawn(window, id);
    if (!label) return std::nullopt;
    return std::move(label->text);
}

std::optional<Spot> SpotOf(HWND window, int id) {
    // A control with a window of its own wins over a drawn label with the same id.
    if (const HWND control = TolvaroRun::Descendant(window, id)) return TolvaroRun::MiddleOf(control);
    const auto label = FindDrawn(window, id);
    if (!label) return std::nullopt;
    const RECT& at = label->text.screen;
    return Spot{label->container, {(at.left + at.right) / 2, (at.top + at.bottom) / 2}};
}

}  // namespace rig
