// A window that draws labels with no window of their own and tells them
// through ScreenReaderObjects, for the tests that read them from another
// process, as a screen reader does. Its container (a container window) holds two
// labels, the second partly under a button; the window itself one hidden
// label. Or, with its design argument, a window of the kit with labels that
// overlap and one hidden, which records what is clicked.
#include <windows.h>

#include <oleacc.h>

#include <new>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/accessible_parts.h"
#include "ui/designed_window.h"
#include "ui/window_registry.h"
#include "ui/part_host.h"

namespace {

using tolvaro::ui::AccessiblePart;

struct Drawn {
    bool inContainer;
    const wchar_t* name;  // as shown: the captions were "&Name:", "Save && E&xit" and "Hidden && gone"
    RECT client;
    bool shown;
};

// The container fills y 20 to 220 of the top window's client area, so the hidden label's place,
// from y 240, lies below it. The second label and the button, both placed in container
// coordinates, share x 80 to 170, y 90 to 110.
constexpr Drawn kDrawn[] = {
    {true, L"Name:", {10, 10, 110, 34}, true},
    {true, L"Save & Exit", {60, 20, 200, 110}, true},
    {false, L"Hidden & gone", {20, 240, 200, 260}, false},
};

HWND top = nullptr;
HWND container = nullptr;
WPARAM throwNext = 0;  // the next answer throws: 1 a bad_alloc, 2 another exception

// The parts of one window, as they stand in kDrawn.
class Labels final : public tolvaro::ui::AccessibleParts {
public:
    // Filters kDrawn once and keeps its order. The pointers stay good because kDrawn is static,
    // and PartCount and AccessiblePartAt both work on this filtered list, so their indexes agree.
    explicit Labels(bool inContainer) : inContainer_(inContainer) {
        for (const Drawn& drawn : kDrawn)
            if (drawn.inContainer == inContainer) drawn_.push_back(&drawn);
    }
    HWND Container() const override { return inContainer_ ? container : top; }
    std::size_t PartCount() const override { return drawn_.size(); }
    AccessiblePart AccessiblePartAt(std::size_t index) const override {
        // The exchange clears the request before throwing, so one kThrowNext spoils one answer and
        // the next call succeeds. The exception leaves through whoever asked for the part; it is
        // not caught here.
        if (const WPARAM thrown = std::exchange(throwNext, 0); thrown == 1) throw std::bad_alloc();
        else if (thrown) throw std::runtime_error("made to throw");
        const Drawn& drawn = *drawn_[index];
        return {drawn.name, drawn.client, drawn.shown, ROLE_SYSTEM_STATICTEXT};
    }

private:
    bool inContainer_;
    std::vector<const Drawn*> drawn_;
};

// Built during static initialisation, when top and container are still null. That works because
// the constructor needs just kDrawn, a compile-time constant, and Container() looks the handle up
// later.
const Labels containerLabels(true);
const Labels topLabels(false);
tolvaro::ui::ScreenReaderObjects* accessibility = nullptr;

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETOBJECT: {
            LRESULT result = 0;
            if (accessibility && accessibility->Answer(window == container ? containerLabels : topLabels, wParam, lParam, result))
                return result;
            break;
        }
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = ::BeginPaint(window, &paint);
            ::SetBkMode(dc, TRANSPARENT);
            for (const Drawn& drawn : kDrawn) {
                // Each window paints its own visible labels. The coordinates are relative to that
                // window, so drawing another window's entry would put it in the wrong place.
                if (!drawn.shown || window != (drawn.inContainer ? container : top)) continue;
                RECT place = drawn.client;
                ::DrawTextW(dc, drawn.name, -1, &place, DT_NOPREFIX | DT_SINGLELINE);
            }
            ::EndPaint(window, &paint);
            return 0;
        }
        // Acts on the one object that serves both windows, whichever of them receives the message,
        // and leaves the windows open.
        case part_host::kDisconnect:
            if (accessibility) accessibility->Disconnect();
            return 0;
        case part_host::kThrowNext:
            // Any wParam but 1 becomes 2, zero included, so a request once made is used up by an
            // answer and cannot be withdrawn with this message.
            throwNext = wParam == 1 ? 1 : 2;
            return 0;
        case part_host::kOleaccLoaded:
            return ::GetModuleHandleW(L"oleacc.dll") != nullptr;
        case WM_DESTROY:
            // Parent and container both arrive here when the window goes. Testing for top makes
            // the objects disconnect and the quit message go out once, on the parent's turn.
            if (window == top) {
                if (accessibility) accessibility->Disconnect();
                ::PostQuitMessage(0);
            }
            break;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

using namespace tolvaro::ui;

// A twip is 1/1440 inch, so at 96 dots per inch a pixel is 15 twips: 300 pixels give 4500.
constexpr int Twips(int pixels) { return pixels * 15; }
// A RECT holds edges, while a TwipRect holds position and size, so the right and bottom are turned
// into width and height first. For example, edges 10, 10, 110, 34 become 150, 150, 1500, 360.
constexpr TwipRect TwipsOf(const RECT& place) {
    return {Twips(place.left), Twips(place.top), Twips(place.right - place.left), Twips(place.bottom - place.top)};
}

// The places come from part_host.h in pixels, so a test can aim its clicks with the same constants
// the window is laid out from.
const ControlDesign kParts[] = {
    {.name = L"Top", .kind = ControlKind::Label, .id = part_host::kTop, .place = TwipsOf(part_host::kTopPlace),
     .tabIndex = 0, .caption = L"Top", .windowless = true},
    {.name = L"Under", .kind = ControlKind::Label, .id = part_host::kUnder, .place = TwipsOf(part_host::kUnderPlace),
     .tabIndex = 1, .caption = L"Under", .windowless = true},
    {.name = L"Hidden", .kind = ControlKind::Label, .id = part_host::kHidden,
     .place = TwipsOf(part_host::kHiddenPlace), .tabIndex = 2, .visible = false, .caption = L"Hidden",
     .windowless = true},
};

const WindowDesign kPartsWindow{
    .name = L"Parts",
    .className = L"TolvaroPartsHost",
    .designCaption = part_host::kDesignCaption,
    .clientWidth = Twips(300),
    .clientHeight = Twips(200),
    .font = {L"Arial", 8},
    .controls = kParts,
};

class PartsWindow final : public DesignedWindow {
public:
    PartsWindow() : DesignedWindow(kPartsWindow) {}

private:
    // Makes clicks readable from another process through the window's caption. Ids are appended in
    // order with repeats kept: clicks on ids 7, 9 and 7 would leave "clicked 7 9 7".
    void OnClick(int id) override {
        clicked_ += L" " + std::to_wstring(id);
        SetCaption(L"clicked" + clicked_);
    }
    std::wstring clicked_;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int) {
    // The argument must match the whole command line exactly; anything else, or none, starts the
    // hand-drawn host below. This branch returns before accessibility is set, so the globals above
    // stay null in it.
    if (arguments && std::wstring(arguments) == part_host::kDesignArgument) {
        ShowWindowOnce<PartsWindow>();
        return RunMessageLoop();
    }
    // Must outlive the message loop, since HostProc reaches it through the global pointer, which
    // is set before the first window is created and cleared after the loop.
    tolvaro::ui::ScreenReaderObjects answers;
    accessibility = &answers;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = HostProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = part_host::kWindowClass;
    if (!::RegisterClassW(&windowClass)) return 1;
    // The same structure is registered again under a second name, so the container shares
    // HostProc, cursor and background with the top window.
    windowClass.lpszClassName = part_host::kContainerClass;
    if (!::RegisterClassW(&windowClass)) return 1;

    top = ::CreateWindowExW(0, part_host::kWindowClass, part_host::kCaption, WS_OVERLAPPEDWINDOW, 200, 150, 420, 340,
                            nullptr, nullptr, instance, nullptr);
    container = ::CreateWindowExW(0, part_host::kContainerClass, L"", WS_CHILD | WS_VISIBLE, 20, 20, 300, 200, top, nullptr,
                             instance, nullptr);
    if (!top || !container ||
        !::CreateWindowExW(0, L"BUTTON", part_host::kButton, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 80, 90, 90, 30,
                           container, nullptr, instance, nullptr))
        return 1;
    ::ShowWindow(top, SW_SHOWNOACTIVATE);

    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    accessibility = nullptr;
    return 0;
}
