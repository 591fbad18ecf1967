// A window that draws labels with no window of their own and tells them
// through PartsAccessibility, for the tests that read them from another
// process, as a screen reader does. Its area (a container window) holds two
// labels, the second partly under a button; the window itself one hidden label.
#include <windows.h>

#include <oleacc.h>

#include <vector>

#include "ui/accessible_parts.h"
#include "ui/label_host.h"

namespace {

using tolvaro::ui::AccessiblePart;

struct Drawn {
    bool inArea;
    const wchar_t* name;  // as shown: the captions were "&Name:", "Save && E&xit" and "Hidden && gone"
    RECT client;
    bool shown;
};

// Rectangles are in client pixels of the owning window. The second label ends at y 110 and the
// button starts at y 90, so they overlap in x 80 to 170, y 90 to 110. Moving either one changes
// what the overlap gives a reader.
constexpr Drawn kDrawn[] = {
    {true, L"Name:", {10, 10, 110, 34}, true},
    {true, L"Save & Exit", {60, 20, 200, 110}, true},
    {false, L"Hidden & gone", {20, 240, 200, 260}, false},
};

HWND top = nullptr;
HWND area = nullptr;

// The parts of one window, as they stand in kDrawn.
class Labels final : public tolvaro::ui::AccessibleParts {
public:
    // Keeps pointers into kDrawn, which lives as long as the process. An index therefore counts
    // within one window's labels: index 0 of the top window is the third entry of kDrawn.
    explicit Labels(bool inArea) : inArea_(inArea) {
        for (const Drawn& drawn : kDrawn)
            if (drawn.inArea == inArea) drawn_.push_back(&drawn);
    }
    // Read at each call, because both Labels objects are built before wWinMain has created a
    // window.
    HWND Area() const override { return inArea_ ? area : top; }
    std::size_t PartCount() const override { return drawn_.size(); }
    AccessiblePart AccessiblePartAt(std::size_t index) const override {
        const Drawn& drawn = *drawn_[index];
        return {drawn.name, drawn.client, drawn.shown, ROLE_SYSTEM_STATICTEXT};
    }

private:
    bool inArea_;
    std::vector<const Drawn*> drawn_;
};

const Labels areaLabels(true);
const Labels topLabels(false);
// Points to a local of wWinMain while the message loop runs, hence the null checks in HostProc.
tolvaro::ui::PartsAccessibility* accessibility = nullptr;

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETOBJECT: {
            LRESULT result = 0;
            // Both window classes share this procedure, so the handle decides whose labels answer.
            // When Answer returns false the message goes on to DefWindowProcW.
            if (accessibility && accessibility->Answer(window == area ? areaLabels : topLabels, wParam, lParam, result))
                return result;
            break;
        }
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = ::BeginPaint(window, &paint);
            ::SetBkMode(dc, TRANSPARENT);
            for (const Drawn& drawn : kDrawn) {
                if (!drawn.shown || window != (drawn.inArea ? area : top)) continue;
                // DrawTextW wants a rectangle it may write to, and kDrawn is constant. DT_NOPREFIX
                // keeps the ampersand of "Save & Exit", which would otherwise be taken as a
                // mnemonic mark.
                RECT place = drawn.client;
                ::DrawTextW(dc, drawn.name, -1, &place, DT_NOPREFIX | DT_SINGLELINE);
            }
            ::EndPaint(window, &paint);
            return 0;
        }
        case label_host::kDisconnect:
            if (accessibility) accessibility->Disconnect();
            return 0;
        case label_host::kOleaccLoaded:
            // GetModuleHandleW does not load the library, so asking leaves the answer unchanged.
            return ::GetModuleHandleW(L"oleacc.dll") != nullptr;
        case WM_DESTROY:
            // The area gets its own WM_DESTROY through this procedure, and that one must not end
            // the loop. Disconnect may run here a second time, after an earlier kDisconnect.
            if (window == top) {
                if (accessibility) accessibility->Disconnect();
                ::PostQuitMessage(0);
            }
            break;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    tolvaro::ui::PartsAccessibility answers;
    accessibility = &answers;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = HostProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = label_host::kWindowClass;
    if (!::RegisterClassW(&windowClass)) return 1;
    windowClass.lpszClassName = label_host::kAreaClass;
    if (!::RegisterClassW(&windowClass)) return 1;

    top = ::CreateWindowExW(0, label_host::kWindowClass, label_host::kCaption, WS_OVERLAPPEDWINDOW, 200, 150, 420, 340,
                            nullptr, nullptr, instance, nullptr);
    area = ::CreateWindowExW(0, label_host::kAreaClass, L"", WS_CHILD | WS_VISIBLE, 20, 20, 300, 200, top, nullptr,
                             instance, nullptr);
    if (!top || !area ||
        !::CreateWindowExW(0, L"BUTTON", label_host::kButton, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 80, 90, 90, 30,
                           area, nullptr, instance, nullptr))
        return 1;
    ::ShowWindow(top, SW_SHOWNOACTIVATE);

    MSG message;
    // Above zero rather than non-zero, since GetMessageW returns -1 on an error and that must end
    // the loop too.
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    accessibility = nullptr;
    return 0;
}
