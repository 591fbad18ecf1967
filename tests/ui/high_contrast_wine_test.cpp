// Every window in the user's high-contrast colours, and back, while it stays
// open: the windows are opened in this process, the mode is told through the
// kit's seam (Wine never turns it on), the system's colours are set with
// SetSysColors, and what the screen shows of each window is read back.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "controls/banner_design.h"
#include "dialogs/about_design.h"
#include "dialogs/credits_design.h"
#include "dialogs/dark_palette.h"
#include "dialogs/dialogs.h"
#include "dialogs/donation_design.h"
#include "main_window/main_window.h"
#include "main_window/net_tweak_design.h"
#include "rig/drawn_parts.h"
#include "rig/rig.h"
#include "ui/design.h"
#include "ui/high_contrast.h"

namespace tolvaro::ui {
namespace {

bool highContrast = false;

// The client area of a window as the screen shows it, top-down, 0x00RRGGBB.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<DWORD> pixels;
    COLORREF At(int x, int y) const {
        const DWORD p = pixels[static_cast<std::size_t>(y) * width + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    bool operator==(const Picture&) const = default;
};

Picture Grab(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    POINT origin{0, 0};
    ::ClientToScreen(window, &origin);
    Picture picture{client.right, client.bottom, {}};
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, picture.width, -picture.height, 1, 32, BI_RGB};
    void* bits = nullptr;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits) {
        const HGDIOBJ old = ::SelectObject(memory, bitmap);
        ::BitBlt(memory, 0, 0, picture.width, picture.height, screen, origin.x, origin.y, SRCCOPY);
        ::GdiFlush();
        const auto* first = static_cast<const DWORD*>(bits);
        picture.pixels.assign(first, first + static_cast<std::size_t>(picture.width) * picture.height);
        ::SelectObject(memory, old);
    }
    if (bitmap) ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return picture;
}

// The messages of this thread's windows, handled: their paints among them.
void Pump() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

// Handles the windows' messages until the condition holds, or 10 s have gone.
bool PumpUntil(const std::function<bool()>& condition) {
    const ULONGLONG end = ::GetTickCount64() + 10000;
    for (;;) {
        Pump();
        if (condition()) return true;
        if (::GetTickCount64() > end) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

// The process's GDI objects. Wine answers GetGuiResources with nothing, and
// takes a handle's index alone for the object there: each index in use
// answers GetObjectType.
int GdiObjects() {
    if (const DWORD count = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS)) return static_cast<int>(count);
    int count = 0;
    for (UINT_PTR index = 1; index < 0x10000; ++index)
        if (::GetObjectType(reinterpret_cast<HGDIOBJ>(index))) ++count;
    return count;
}

COLORREF Design(Colour colour) { return IsSystemColour(colour) ? ::GetSysColor(SystemColourIndex(colour)) : colour; }

struct Found {
    const wchar_t* className;
    HWND window;
};
BOOL CALLBACK FindClass(HWND window, LPARAM param) {
    auto* found = reinterpret_cast<Found*>(param);
    wchar_t name[64] = L"";
    ::GetClassNameW(window, name, 64);
    if (std::wstring(name) != found->className) return TRUE;
    found->window = window;
    return FALSE;
}
HWND ThreadWindow(const wchar_t* className) {
    Found found{className, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), FindClass, reinterpret_cast<LPARAM>(&found));
    return found.window;
}

// What is looked at: a place in a window's client area, in twips, and the
// colour it shows as designed and in the dark theme. A point shows its colour
// at its middle; an ink shows it somewhere inside (a text's letters, a dotted line).
enum class Look { Point, Ink };
struct Probe {
    const char* what;
    const wchar_t* className;
    Look look;
    TwipRect place;
    Colour designed;
    COLORREF dark;
};

constexpr Colour kButtonFace = kSystemColourFlag | COLOR_BTNFACE;
constexpr Colour kWindowText = kSystemColourFlag | COLOR_WINDOWTEXT;
constexpr Colour kWindowFrame = kSystemColourFlag | COLOR_WINDOWFRAME;

const Probe kProbes[] = {
    // The main window: the banner over the panel, its green strip, the status line.
    {"banner", L"TolvaroMainWindow", Look::Point, {3300, 600, 15, 15}, kWhite, rig::kDarkWindow},
    {"panel", L"TolvaroMainWindow", Look::Point, {7300, 2300, 15, 15}, kWhite, rig::kDarkWindow},
    {"strip", L"TolvaroMainWindow", Look::Point, {6500, 900, 15, 15}, 0x0000C000, rig::kDarkHighlight},
    {"strip's text", L"TolvaroMainWindow", Look::Ink, {0, 810, 3000, 225}, kWhite, rig::kDarkHighlightText},
    {"status line", L"TolvaroMainWindow", Look::Point, {6000, 3900, 15, 15}, kButtonFace, rig::kDarkWindow},
    {"status line's rule", L"TolvaroMainWindow", Look::Ink, {0, 3675, 7440, 15}, kWindowText, rig::kDarkText},
    {"status line's text", L"TolvaroMainWindow", Look::Ink, {0, 3720, 3000, 400}, 0x00000000, rig::kDarkText},
    // About: its title area, a heading and its text, a value, the button row.
    {"About's title area", L"TolvaroAbout", Look::Point, {5000, 650, 15, 15}, kWhite, rig::kDarkWindow},
    {"About's title", L"TolvaroAbout", Look::Ink, {900, 100, 3000, 400}, 0x00000000, rig::kDarkText},
    {"About's panel", L"TolvaroAbout", Look::Point, {7000, 1795, 15, 15}, kWhite, rig::kDarkWindow},
    {"About's heading", L"TolvaroAbout", Look::Point, {3000, 1125, 15, 15}, 0x0080C0FF, rig::kDarkHighlight},
    {"About's heading's text", L"TolvaroAbout", Look::Ink, {0, 1050, 1500, 180}, 0x00404040,
     rig::kDarkHighlightText},
    {"About's value", L"TolvaroAbout", Look::Ink, {120, 1290, 1000, 165}, 0x00000000, rig::kDarkText},
    {"About's button row", L"TolvaroAbout", Look::Point, {4400, 5800, 15, 15}, kButtonFace, rig::kDarkWindow},
    // Donation: its title area, the strip and its text, the panel.
    {"donation's title area", L"TolvaroDonation", Look::Point, {4000, 400, 15, 15}, kWhite, rig::kDarkWindow},
    {"donation's strip", L"TolvaroDonation", Look::Point, {4000, 915, 15, 15}, 0x000080FF, rig::kDarkHighlight},
    {"donation's strip's text", L"TolvaroDonation", Look::Ink, {0, 810, 3000, 225}, kWhite, rig::kDarkHighlightText},
    {"donation's panel", L"TolvaroDonation", Look::Point, {5640, 3800, 15, 15}, kWhite, rig::kDarkWindow},
    // Credits: its blue, its white text, a rule, a flag's border.
    {"credits", L"TolvaroCredits", Look::Point, {7300, 2000, 15, 15}, 0x00D87327, rig::kDarkWindow},
    {"credits' text", L"TolvaroCredits", Look::Ink, {1800, 960, 5280, 600}, kWhite, rig::kDarkText},
    {"credits' rule", L"TolvaroCredits", Look::Point, {3000, 360, 15, 15}, 0x00FF0000, rig::kDarkText},
    {"a flag's border", L"TolvaroCredits", Look::Point, {1300, 3000, 15, 15}, kWindowFrame, rig::kDarkText},
};

// Whether the window shows that colour where the probe looks.
bool Shows(const Picture& picture, const Probe& probe, COLORREF colour) {
    const PixelRect area = ToPixels(probe.place, 96);
    if (probe.look == Look::Point) return picture.At(area.left, area.top) == colour;
    for (int y = area.top; y < area.bottom && y < picture.height; ++y)
        for (int x = area.left; x < area.right && x < picture.width; ++x)
            if (picture.At(x, y) == colour) return true;
    return false;
}

class HighContrastOnWine : public ::testing::Test {
protected:
    static constexpr const wchar_t* kClasses[] = {L"TolvaroMainWindow", L"TolvaroAbout", L"TolvaroDonation",
                                                  L"TolvaroCredits"};

    void SetUp() override {
        ASSERT_TRUE(rig::MovePointerAway());
        SetHighContrastSource([] { return highContrast; });
        main_window::ShowNetTweak();
        dialogs::ShowAbout();
        dialogs::ShowDonation();
        dialogs::ShowCredits();
        // Side by side, none over another.
        const POINT places[] = {{0, 0}, {0, 340}, {640, 0}, {640, 420}};
        for (std::size_t i = 0; i < std::size(kClasses); ++i) {
            windows[i] = ThreadWindow(kClasses[i]);
            ASSERT_TRUE(windows[i]) << kClasses[i];
            ::SetWindowPos(windows[i], nullptr, places[i].x, places[i].y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        Pump();
    }
    void TearDown() override {
        if (!palette.empty()) rig::SetPalette(palette.data(), palette.size());
        // Closed as a click on the caption's close button closes them.
        for (HWND window : windows)
            if (window) ::SendMessageW(window, WM_CLOSE, 0, 0);
        SetHighContrastSource(nullptr);
    }

    HWND Window(const wchar_t* className) const {
        for (std::size_t i = 0; i < std::size(kClasses); ++i)
            if (std::wstring(kClasses[i]) == className) return windows[i];
        return nullptr;
    }
    // The probes that do not show their colour (`dark`, or the design's), once
    // the windows have had 10 s to show them all.
    std::vector<std::string> NotShown(bool dark) const {
        std::vector<std::string> missing;
        PumpUntil([&] {
            missing.clear();
            for (const Probe& probe : kProbes)
                if (!Shows(Grab(Window(probe.className)), probe, dark ? probe.dark : Design(probe.designed)))
                    missing.push_back(probe.what);
            return missing.empty();
        });
        return missing;
    }
    std::vector<Picture> Pictures() const {
        std::vector<Picture> pictures;
        for (HWND window : windows) pictures.push_back(Grab(window));
        return pictures;
    }
    static void TellTheme() {
        ::SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0, SMTO_ABORTIFHUNG, 10000,
                              nullptr);
    }

    HWND windows[std::size(kClasses)] = {};
    std::vector<rig::PaletteEntry> palette;
};

TEST_F(HighContrastOnWine, EveryWindowTakesTheThemesColoursAndGivesThemBackWhileOpen) {
    EXPECT_EQ(NotShown(false), std::vector<std::string>{});
    const std::vector<Picture> designed = Pictures();
    const int objects = GdiObjects();
    const auto heading = rig::FindDrawnLabel(Window(L"TolvaroAbout"), dialogs::about::kIdHeadName);
    const auto strip = rig::FindDrawnLabel(Window(L"TolvaroMainWindow"), main_window::kIdLabel);
    ASSERT_TRUE(heading && strip);

    // The theme turned on: the system's colours change, each window hears of it.
    highContrast = true;
    palette = rig::SetDarkPalette();
    EXPECT_EQ(NotShown(true), std::vector<std::string>{});
    EXPECT_LE(GdiObjects(), objects);  // the solid brushes gone, the system's in their place
    // Read as before by a screen reader.
    const auto darkHeading = rig::FindDrawnLabel(Window(L"TolvaroAbout"), dialogs::about::kIdHeadName);
    const auto darkStrip = rig::FindDrawnLabel(Window(L"TolvaroMainWindow"), main_window::kIdLabel);
    ASSERT_TRUE(darkHeading && darkStrip);
    EXPECT_EQ(darkHeading->name, heading->name);
    EXPECT_EQ(darkHeading->role, heading->role);
    EXPECT_EQ(darkStrip->name, strip->name);
    EXPECT_EQ(darkStrip->role, strip->role);

    // The theme turned off, as Windows says it (the colours it set come back after).
    highContrast = false;
    TellTheme();
    const std::vector<std::string> stillDark = NotShown(false);
    for (const char* shown : {"panel", "strip", "About's heading", "donation's strip", "credits", "credits' rule"})
        EXPECT_EQ(std::count(stillDark.begin(), stillDark.end(), shown), 0) << shown;
    rig::SetPalette(palette.data(), palette.size());
    palette.clear();
    EXPECT_EQ(NotShown(false), std::vector<std::string>{});
    std::vector<Picture> again;
    EXPECT_TRUE(PumpUntil([&] { return (again = Pictures()) == designed; }));
    EXPECT_EQ(GdiObjects(), objects);
}

}  // namespace
}  // namespace tolvaro::ui
