/*
 * Holds the constant description of the banner window and its parts, and works out where those
 * parts go at run time. BannerControl passes the design to its base class when constructed. Once
 * the parts exist, it hands their measured sizes to LayOutBanner, which settles only the donate
 * picture's left edge and leaves the rest to the shared title block layout.
 */
#include "controls/banner_design.h"

namespace tolvaro::controls {
namespace {

using namespace banner;

using namespace ui;

constexpr FontDesign kArial{L"Arial", 8.25};
constexpr FontDesign kTitleFont{L"Arial", 14.25};

// The places are the design's; the layout replaces them. The parts answer
// the mouse only: none takes the focus, and the banner draws them all.
constexpr ControlDesign kParts[] = {
    {.name = L"ICO_RES", .kind = ControlKind::PictureBox, .id = kIdPicture, .place = {120, 120, 615, 615},
     .tabIndex = 0, .caption = L"About Tolvaro", .backColour = kWhite, .windowless = true, .picture = L"#100"},
    {.name = L"IMG_DONATE", .kind = ControlKind::PictureBox, .id = kIdDonate, .place = {4680, 120, 495, 495},
     .tabIndex = 1, .caption = L"Donate", .backColour = kWhite, .windowless = true, .picture = L"DONATE"},
    {.name = L"APPTITLE", .kind = ControlKind::Label, .id = kIdTitle, .place = {960, 120, 1200, 330},
     .tabIndex = 2, .caption = L"APPTITLE", .font = kTitleFont, .autoSize = true, .transparent = true,
     .windowless = true},
    {.name = L"APPDESP", .kind = ControlKind::Label, .id = kIdDescription, .place = {960, 480, 1200, 195},
     .tabIndex = 3, .caption = L"APPDESP", .autoSize = true, .transparent = true, .windowless = true},
};

constexpr WindowDesign kBanner{.name = L"VESTORA",
                               .className = L"TolvaroBanner",
                               .designCaption = L"",
                               .clientWidth = 7440,
                               .clientHeight = 795,
                               .backColour = kWhite,
                               .font = kArial,
                               .controls = kParts};

}  // namespace

// The reference stays valid for the life of the process, since the design and its parts table are
// both static constants.
const WindowDesign& BannerDesign() { return kBanner; }

TitleBlockPlaces LayOutBanner(double width, double height, double pictureWidth, double pictureHeight,
                              double donateWidth, double donateHeight, double titleHeight) {
    // All values are twips, so pixel sizes must be converted first. At the design width of 7440
    // with a donate picture 495 wide, its left edge is 7440 - (495 + 200) = 6745.
    return LayOutTitleBlock(height, pictureWidth, pictureHeight, width - (donateWidth + 200), donateHeight,
                            titleHeight);
}

}  // namespace tolvaro::controls
