// Every window at the prefix's display scale (its LogPixels: 96, 144 or 192
// DPI, a prefix each): the client area and every control's place and size are
// their twips at that DPI within a pixel, and no label's text runs out of its
// box. And the main window told of a new DPI while it is open, as Windows
// tells it when it moves to a monitor of another scale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "controls/banner_design.h"
#include "controls/status_line_rules.h"
#include "dialogs/about_design.h"
#include "dialogs/credits_design.h"
#include "dialogs/dialog_host.h"
#include "dialogs/donation_design.h"
#include "main_window/net_tweak_design.h"
#include "rig/drawn_parts.h"
#include "rig/driver.h"
#include "rig/rig.h"
#include "ui/design.h"
#include "ui/dpi.h"

namespace tolvaro::ui {
namespace {

using controls::TitleBlockPlaces;

constexpr wchar_t kDialogHost[] = TOLVARO_BUILD_DIR L"\\tests\\dialogs\\dialog_host.exe";

std::string Name(const ControlDesign& control) { return rig::ToUtf8(std::wstring(control.name)); }

// Where a control stands in its container, in pixels.
RECT PlaceInParent(HWND control) {
    RECT place{};
    ::GetWindowRect(control, &place);
    ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

void ExpectClientArea(HWND window, double widthTwips, double heightTwips, int dpi) {
    RECT client{};
    ::GetClientRect(window, &client);
    EXPECT_NEAR(client.right, widthTwips * dpi / kTwipsPerInch, 1.0) << "client width at " << dpi;
    EXPECT_NEAR(client.bottom, heightTwips * dpi / kTwipsPerInch, 1.0) << "client height at " << dpi;
}

// Whether the text, in that font, fits the label's box as the label draws it
// (wrapped at its width, or on one line).
void ExpectTextFits(const std::wstring& text, const RECT& box, bool oneLine, const LOGFONTW& font,
                    const std::string& name) {
    if (text.empty()) return;
    HDC dc = ::CreateCompatibleDC(nullptr);
    rig::UniqueGdiObject object{::CreateFontIndirectW(&font)};
    const HGDIOBJ old = ::SelectObject(dc, object.get());
    RECT needed{0, 0, oneLine ? 0 : box.right - box.left, 0};
    ::DrawTextW(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_EXPANDTABS | (oneLine ? DT_SINGLELINE : DT_WORDBREAK));
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    EXPECT_LE(needed.right, box.right - box.left) << name << " is clipped: " << rig::ToUtf8(text);
    EXPECT_LE(needed.bottom, box.bottom - box.top) << name << " is clipped: " << rig::ToUtf8(text);
}

void ExpectTextFits(HWND label, const LOGFONTW& font, const std::string& name) {
    RECT box{};
    ::GetClientRect(label, &box);
    const bool oneLine = (::GetWindowLongW(label, GWL_STYLE) & SS_TYPEMASK) == SS_LEFTNOWORDWRAP;
    ExpectTextFits(rig::TolvaroRun::TextOf(label), box, oneLine, font, name);
}

// Where a control stands in `parent`, window or drawn label alike; false when it is not there.
bool FindPlace(HWND root, HWND parent, const ControlDesign& control, RECT& place) {
    if (!control.windowless) {
        const HWND hwnd = parent ? ::GetDlgItem(parent, control.id) : nullptr;
        if (hwnd) place = PlaceInParent(hwnd);
        return hwnd != nullptr;
    }
    const auto label = rig::FindDrawnLabel(root, control.id);
    if (!label || !parent) return false;
    place = label->screen;
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    return true;
}

// The controls of a design built in `root` (a window, or a control made of
// parts) at that DPI: where the table puts them, or where `laidOut` says for
// those the window places itself; labels that size themselves to their text
// only need to hold it.
void ExpectLaidOut(HWND root, const WindowDesign& design, int dpi,
                   const std::map<int, ExactTwipRect>& laidOut = {}) {
    for (const ControlDesign& control : design.controls) {
        const std::string name = rig::ToUtf8(std::wstring(design.name)) + "'s " + Name(control);
        HWND parent = root;
        if (control.container != kNoContainer) {
            // Containers are made before what they hold, and hold it as children.
            std::vector<int> chain;
            for (const ControlDesign* c = &control; c->container != kNoContainer; c = FindControl(design, c->container))
                chain.insert(chain.begin(), c->container);
            for (int id : chain) parent = parent ? ::GetDlgItem(parent, id) : nullptr;
        }
        RECT place{};
        if (!FindPlace(root, parent, control, place)) {
            ADD_FAILURE() << name << " is missing";
            continue;
        }
        const auto found = laidOut.find(control.id);
        const ExactTwipRect want = found != laidOut.end() ? found->second : ToExact(control.place);
        const double scale = dpi / static_cast<double>(kTwipsPerInch);
        EXPECT_NEAR(place.left, want.left * scale, 1.0) << name << " left at " << dpi;
        EXPECT_NEAR(place.top, want.top * scale, 1.0) << name << " top at " << dpi;
        if (!control.autoSize) {
            EXPECT_NEAR(place.right - place.left, want.width * scale, 1.0) << name << " width at " << dpi;
            EXPECT_NEAR(place.bottom - place.top, want.height * scale, 1.0) << name << " height at " << dpi;
        }
        if (control.kind != ControlKind::Label) continue;
        const LOGFONTW font = LogFontFor(EffectiveFont(design, control), dpi);
        if (!control.windowless) {
            ExpectTextFits(::GetDlgItem(parent, control.id), font, name);
            continue;
        }
        const bool oneLine = control.autoSize && !control.wordWrap && control.align == Align::Left;
        ExpectTextFits(rig::FindDrawnLabel(root, control.id)->name, place, oneLine, font, name);
    }
}

double HeightTwips(const std::optional<rig::AccessibleText>& label, int dpi) {
    return label ? PixelsToTwips(label->screen.bottom - label->screen.top, dpi) : 0;
}

// The control's designed size at a place the window gives it.
ExactTwipRect MovedTo(const WindowDesign& design, int id, double left, double top) {
    ExactTwipRect place = ToExact(FindControl(design, id)->place);
    place.left = left;
    place.top = top;
    return place;
}

std::map<int, ExactTwipRect> TitleBlock(const TitleBlockPlaces& places, const WindowDesign& design, int picture,
                                        int right, int title, int description) {
    const auto at = [&](int id, double left, double top) { return MovedTo(design, id, left, top); };
    return {{picture, at(picture, places.pictureLeft, places.pictureTop)},
            {right, at(right, places.rightLeft, places.rightTop)},
            {title, at(title, places.titleLeft, places.titleTop)},
            {description, at(description, places.descriptionLeft, places.descriptionTop)}};
}

// The main window with its banner and status line.
void ExpectMainWindowAt(HWND window, int dpi) {
    const WindowDesign& design = main_window::NetTweakDesign();
    ExpectClientArea(window, design.clientWidth, design.clientHeight, dpi);
    ExpectLaidOut(window, design, dpi);

    const HWND banner = ::GetDlgItem(window, main_window::kIdBanner);
    ASSERT_NE(banner, nullptr);
    const WindowDesign& parts = controls::BannerDesign();
    const TwipRect& bannerPlace = FindControl(design, main_window::kIdBanner)->place;
    const TwipRect& picture = FindControl(parts, controls::banner::kIdPicture)->place;
    const TwipRect& donate = FindControl(parts, controls::banner::kIdDonate)->place;
    const TitleBlockPlaces places = controls::LayOutBanner(
        bannerPlace.width, bannerPlace.height, picture.width, picture.height, donate.width, donate.height,
        HeightTwips(rig::FindDrawnLabel(banner, controls::banner::kIdTitle), dpi));
    ExpectLaidOut(banner, parts, dpi,
                  TitleBlock(places, parts, controls::banner::kIdPicture, controls::banner::kIdDonate,
                             controls::banner::kIdTitle, controls::banner::kIdDescription));

    const HWND status = ::GetDlgItem(window, main_window::kIdStatusLine);
    ASSERT_NE(status, nullptr);
    // It draws its label itself: the text fits the control.
    RECT client{};
    ::GetClientRect(status, &client);
    const FontDesign font{controls::kLabelFontName, controls::kLabelFontPoints, false, controls::kLabelFontCharset};
    ExpectTextFits(rig::TolvaroRun::TextOf(status), client, true, LogFontFor(font, dpi), "the status line");
}

class DisplayScale : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig::MovePointerAway());  // no help text from a window that opens under the pointer
        dpi = WindowDpi(nullptr);
        // A prefix per display scale: the test says which it was meant for.
        if (const char* wanted = std::getenv("TOLVARO_TEST_DPI")) {
            ASSERT_EQ(dpi, std::atoi(wanted));
        }
    }
    HWND Start(const std::wstring& exe, const std::wstring& arguments, const std::wstring& caption) {
        if (!run.Start(exe, L"\"" + exe + L"\" " + arguments)) return nullptr;
        return run.WaitForWindow(caption, 30000);
    }

    int dpi = 96;
    rig::TolvaroRun run;
};

TEST_F(DisplayScale, MainWindow) {
    const HWND window = Start(TOLVARO_EXE_PATH, L"", pinned::kMainCaption);
    ASSERT_NE(window, nullptr);
    ExpectMainWindowAt(window, dpi);
}

TEST_F(DisplayScale, AboutDialog) {
    const HWND window = Start(TOLVARO_EXE_PATH, L"/about", pinned::kAboutCaption);
    ASSERT_NE(window, nullptr);
    const WindowDesign& design = dialogs::AboutDesign();
    ExpectClientArea(window, design.clientWidth, design.clientHeight, dpi);
    // The title block follows the outer window's width; the panels stand under the title area.
    RECT outer{};
    ::GetWindowRect(window, &outer);
    const TwipRect& area = FindControl(design, dialogs::about::kIdTitleArea)->place;
    const TwipRect& picture = FindControl(design, dialogs::about::kIdProductPicture)->place;
    const TwipRect& account = FindControl(design, dialogs::about::kIdAccount)->place;
    const TitleBlockPlaces places = controls::LayOutTitleBlock(
        area.height, picture.width, picture.height,
        PixelsToTwips(outer.right - outer.left, dpi) - (account.width + 300), account.height,
        HeightTwips(rig::FindDrawnLabel(window, dialogs::about::kIdName), dpi));
    auto laidOut = TitleBlock(places, design, dialogs::about::kIdProductPicture, dialogs::about::kIdAccount, dialogs::about::kIdName,
                              dialogs::about::kIdDescription);
    for (int panel : {dialogs::about::kIdInfoPanel, dialogs::about::kIdTermsPanel})
        laidOut[panel] = MovedTo(design, panel, 0, area.height);
    // The terms are made when first shown: at the DPI of that moment, in the place the load gave them.
    run.Click(rig::TolvaroRun::Descendant(window, dialogs::about::kIdTermsButton));
    ASSERT_TRUE(rig::TolvaroRun::WaitFor(
        [&] { return ::IsWindowVisible(rig::TolvaroRun::Descendant(window, dialogs::about::kIdTermsText)) != FALSE; }));
    ExpectLaidOut(window, design, dpi, laidOut);
}

TEST_F(DisplayScale, CreditsDialog) {
    const HWND window = Start(TOLVARO_EXE_PATH, L"/matz", pinned::kCreditsCaption);
    ASSERT_NE(window, nullptr);
    const WindowDesign& design = dialogs::CreditsDesign();
    ExpectClientArea(window, design.clientWidth, design.clientHeight, dpi);
    ExpectLaidOut(window, design, dpi);
}

TEST_F(DisplayScale, DonationDialog) {
    const WindowDesign& design = dialogs::DonationDesign();
    const HWND window = Start(kDialogHost, L"donation", std::wstring(design.designCaption));
    ASSERT_NE(window, nullptr);
    ExpectClientArea(window, design.clientWidth, design.clientHeight, dpi);
    ExpectLaidOut(window, design, dpi);
}

// The ink of the status line's text as the host paints it, and as the text
// looks in the status line's font at that DPI: the status line draws its text
// itself, and a font left at the old scale shows as text of the wrong size.
void ExpectStatusLineTextAt(HWND window, int dpi) {
    const HWND status = ::GetDlgItem(window, main_window::kIdStatusLine);
    ASSERT_NE(status, nullptr);
    MSG message;
    ::PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);  // the queue the answer comes to
    ASSERT_TRUE(::PostThreadMessageW(::GetWindowThreadProcessId(window, nullptr), rig::kMeasureStatusLine,
                                     ::GetCurrentThreadId(), 0));
    ASSERT_TRUE(rig::TolvaroRun::WaitFor([&] {
        return ::PeekMessageW(&message, nullptr, rig::kStatusLineInk, rig::kStatusLineInk, PM_REMOVE) != FALSE;
    }));
    const std::wstring text = rig::TolvaroRun::TextOf(status);
    const LOGFONTW logFont = LogFontFor(controls::kLabelFont, dpi);
    const rig::UniqueGdiObject font{::CreateFontIndirectW(&logFont)};
    const SIZE wanted = rig::InkOf(2000, 400, [&](HDC dc) {
        ::SelectObject(dc, font.get());
        ::SetBkMode(dc, TRANSPARENT);
        RECT box{0, 8, 2000, 400};
        ::DrawTextW(dc, text.c_str(), -1, &box, DT_LEFT | DT_EXPANDTABS);
    });
    ASSERT_GT(wanted.cy, 0) << rig::ToUtf8(text);
    EXPECT_NEAR(static_cast<int>(message.wParam), wanted.cx, 2) << "the status line's text width at " << dpi;
    EXPECT_NEAR(static_cast<int>(message.lParam), wanted.cy, 1) << "the status line's text height at " << dpi;
}

// Windows offers the place on the other monitor; the window takes it and
// everything in it is made again at the new DPI.
TEST_F(DisplayScale, MainWindowMovesToAMonitorOfAnotherScale) {
    ASSERT_EQ(dpi, 144) << "made at 144 DPI";
    const HWND window = Start(kDialogHost, L"main", pinned::kMainCaption);
    ASSERT_NE(window, nullptr);
    ExpectStatusLineTextAt(window, 144);
    RECT before{};
    ::GetWindowRect(window, &before);
    ::PostThreadMessageW(::GetWindowThreadProcessId(window, nullptr), rig::kChangeDpi, 192, 0);
    const int width = TwipsToPixels(main_window::NetTweakDesign().clientWidth, 192);
    RECT client{};
    for (int i = 0; i < 100 && client.right != width; ++i, ::Sleep(50)) ::GetClientRect(window, &client);
    rig::TolvaroRun::WaitForText(window, pinned::kMainCaption);  // and done with the message
    RECT after{};
    ::GetWindowRect(window, &after);
    EXPECT_EQ(after.left, before.left + rig::kDpiMoveX);
    EXPECT_EQ(after.top, before.top + rig::kDpiMoveY);
    ExpectMainWindowAt(window, 192);
    ExpectStatusLineTextAt(window, 192);
}

}  // namespace
}  // namespace tolvaro::ui
