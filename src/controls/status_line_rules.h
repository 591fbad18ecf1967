#pragma once
// What the status line shows, keeps and copies, and where it places its label:
// the rules of the status line control, free of any window.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "controls/property_bag.h"
#include "ui/design.h"

namespace tolvaro::controls {

inline constexpr std::wstring_view kSubCaptionKey = L"SubCaption";
inline constexpr std::wstring_view kBackColorKey = L"BackColor";
inline constexpr std::wstring_view kDefaultSubCaption = L" Waiting for task..";
inline constexpr std::uint32_t kDefaultBackColor = 0x8000000F;  // button face
// What a new control shows until its host's design is read.
inline constexpr std::wstring_view kDesignText = L"Please wait..initializing";
inline constexpr std::uint32_t kDesignBackColor = 0x80000004;  // menu background
inline constexpr std::wstring_view kCopiedTip = L"Copied to clipboard";

// The label's font and its place before the first layout, in twips.
inline constexpr std::wstring_view kLabelFontName = L"Tahoma";
inline constexpr double kLabelFontPoints = 8.25;
inline constexpr int kLabelFontCharset = 238;  // Central European
inline constexpr ui::FontDesign kLabelFont{kLabelFontName, kLabelFontPoints, false, kLabelFontCharset};
inline constexpr double kLabelDesignLeft = 120;
inline constexpr double kLabelDesignTop = 120;

// A written SubCaption shows after one blank.
std::wstring LineOfSubCaption(std::wstring_view subCaption);
// Reading SubCaption gives one blank more than the label shows.
std::wstring SubCaptionOf(std::wstring_view shownText);
// The clipboard gets the text without the blanks at its two ends.
std::wstring CopiedTextOf(std::wstring_view shownText);

struct StatusLineProperties {
    std::wstring shownText;  // the label's text, exactly as stored
    std::uint32_t backColor = kDefaultBackColor;
};

StatusLineProperties ReadStatusLineProperties(const PropertyBag& design);
void WriteStatusLineProperties(const StatusLineProperties& properties, PropertyBag& design);

// Where LayoutStatusLine puts the label and how long the rule is, in twips.
struct StatusLineLayout {
    double labelTop = 0;
    double labelLeft = 0;
    std::optional<double> labelWidth;  // none: the label keeps its width
    double ruleEnd = 0;
};

StatusLineLayout ComputeStatusLineLayout(double controlWidth, double controlHeight, double labelHeight);

}  // namespace tolvaro::controls
