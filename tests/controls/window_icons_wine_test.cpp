// The icon loader against the program's own resources, linked into this test,
// and the icons a window of the kit takes.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "ui/designed_window.h"
#include "ui/window_icons.h"
#include "platform/win32/unique_handle.h"
#include "rig/rig.h"

namespace tolvaro::ui {
namespace {

constexpr const wchar_t* kGroups[] = {L"SETICO", L"ZMYVMOOR", L"ZDONATE", L"ZHELVIK"};

// One WM_SETICON as sent: the window, then wParam (which size) and lParam (the icon's handle). The
// defaulted comparison lets a test compare a whole recorded sequence at once.
struct IconMessage {
    HWND window;
    WPARAM kind;
    LPARAM icon;
    bool operator==(const IconMessage&) const = default;
};

// Every WM_SETICON sent to any window of this thread, in order.
std::vector<IconMessage> g_sent;

// This kind of hook sees a message sent with SendMessage before the window's procedure does. It
// takes no context pointer, hence the global list.
LRESULT CALLBACK RecordIconMessages(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // lParam is read only for HC_ACTION; for any other code the call is just passed on.
    if (code == HC_ACTION && message->message == WM_SETICON)
        g_sent.push_back({message->hwnd, message->wParam, message->lParam});
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

class WindowIconsOnWine : public ::testing::Test {
protected:
    void SetUp() override {
        // The list is global and would otherwise still hold the messages of the test before.
        g_sent.clear();
        // Bound to this thread alone, so the procedure can live in the test program and no module
        // is needed.
        hook_ = ::SetWindowsHookExW(WH_CALLWNDPROC, RecordIconMessages, nullptr, ::GetCurrentThreadId());
        ASSERT_TRUE(hook_);
    }
    void TearDown() override {
        ::UnhookWindowsHookEx(hook_);
        // Newest first, so owned windows go before their owners: destroying an owner destroys the
        // windows it owns, and their handles in the list would no longer be valid.
        for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) ::DestroyWindow(*it);
    }
    HWND NewWindow(HWND owner) {
        // The static makes the registration run once for the whole process, as a second one under
        // the same name would fail.
        static const ATOM registered = [] {
            WNDCLASSEXW wc{sizeof wc};
            wc.lpfnWndProc = ::DefWindowProcW;
            wc.hInstance = ::GetModuleHandleW(nullptr);
            wc.lpszClassName = L"IconTestWindow";
            return ::RegisterClassExW(&wc);
        }();
        (void)registered;
        // Without WS_CHILD the parent argument names an owner, which is what TopOwnerWindow
        // follows.
        HWND window = ::CreateWindowExW(0, L"IconTestWindow", L"icons", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, 0, 200,
                                        100, owner, nullptr, ::GetModuleHandleW(nullptr), nullptr);
        windows_.push_back(window);
        return window;
    }

private:
    HHOOK hook_ = nullptr;
    std::vector<HWND> windows_;
};

TEST_F(WindowIconsOnWine, EachGroupLoadsAtTheSystemsLargeAndSmallSizes) {
    for (const wchar_t* group : kGroups) {
        for (const bool smallSize : {false, true}) {
            const std::string which = (smallSize ? "small " : "large ") + std::string(group, group + wcslen(group));
            // No DPI is given, so the default 0 asks for the system's sizes, the ones
            // GetSystemMetrics reports below.
            const HICON icon = LoadIconResource(group, smallSize);
            ASSERT_TRUE(icon) << which;
            EXPECT_EQ(LoadIconResource(group, smallSize), icon) << which;  // shared: the same handle again

            ICONINFO info{};
            ASSERT_TRUE(::GetIconInfo(icon, &info)) << which;
            // GetIconInfo makes new bitmaps that the caller must delete, even though the icon
            // itself is shared and must not be destroyed.
            rig::UniqueGdiObject colour{info.hbmColor};
            rig::UniqueGdiObject mask{info.hbmMask};
            BITMAP bitmap{};
            ASSERT_TRUE(::GetObjectW(colour.get(), sizeof bitmap, &bitmap)) << which;
            EXPECT_EQ(bitmap.bmWidth, ::GetSystemMetrics(smallSize ? SM_CXSMICON : SM_CXICON)) << which;
            EXPECT_EQ(bitmap.bmHeight, ::GetSystemMetrics(smallSize ? SM_CYSMICON : SM_CYICON)) << which;
        }
    }
}

TEST_F(WindowIconsOnWine, AGroupNotInTheResourcesSendsNoIconToAnyWindow) {
    const HWND owner = NewWindow(nullptr);
    const HWND owned = NewWindow(owner);
    const HICON before = LoadIconResource(L"SETICO", false);
    ::SendMessageW(owner, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(before));
    // Setting the owner's icon just above was recorded as well; cleared, the list can show only
    // what SetWindowIcons sends.
    g_sent.clear();

    EXPECT_EQ(LoadIconResource(L"NOSUCHICON", false), nullptr);
    SetWindowIcons(owned, L"NOSUCHICON", true);
    EXPECT_TRUE(g_sent.empty());
    // The owner keeps the icon it had, because SetWindowIcons returns before its first send when a
    // size is missing. WM_GETICON is not recorded by the hook.
    EXPECT_EQ(::SendMessageW(owner, WM_GETICON, ICON_BIG, 0), reinterpret_cast<LRESULT>(before));
}

TEST_F(WindowIconsOnWine, AnOwnedWindowAndItsTopOwnerGetTheIconsLargeFirstTheWindowFirst) {
    const HWND top = NewWindow(nullptr);
    const HWND middle = NewWindow(top);
    const HWND owned = NewWindow(middle);
    // Two steps up the chain, from owned over middle to top, so a search that stopped at the
    // direct owner would fail here.
    ASSERT_EQ(TopOwnerWindow(owned), top);
    const auto large = reinterpret_cast<LPARAM>(LoadIconResource(L"ZDONATE", false));
    const auto smallIcon = reinterpret_cast<LPARAM>(LoadIconResource(L"ZDONATE", true));

    SetWindowIcons(owned, L"ZDONATE", true);
    EXPECT_EQ(g_sent, (std::vector<IconMessage>{{owned, ICON_BIG, large},
                                                {owned, ICON_SMALL, smallIcon},
                                                {top, ICON_BIG, large},
                                                {top, ICON_SMALL, smallIcon}}));
    EXPECT_EQ(::SendMessageW(top, WM_GETICON, ICON_SMALL, 0), smallIcon);
    // Only the two ends of the chain get icons; the window between them is left without one.
    EXPECT_EQ(::SendMessageW(middle, WM_GETICON, ICON_BIG, 0), 0);

    g_sent.clear();
    SetWindowIcons(owned, L"ZHELVIK", false);
    // Without the top owner only one large and one small icon are sent, both to the window itself.
    ASSERT_EQ(g_sent.size(), 2u);
    EXPECT_EQ(g_sent[0].window, owned);
    EXPECT_EQ(g_sent[1].window, owned);
}

TEST_F(WindowIconsOnWine, AWindowWithoutOwnerIsItsOwnTopOwnerAndGetsTheIconsTwice) {
    const HWND window = NewWindow(nullptr);
    ASSERT_EQ(TopOwnerWindow(window), window);
    SetWindowIcons(window, L"SETICO", true);
    // The window and its top owner are the same handle, and SetWindowIcons does not skip the
    // second pair: 2 + 2 = 4 messages, from the first large icon to the last small one.
    ASSERT_EQ(g_sent.size(), 4u);
    for (const IconMessage& m : g_sent) EXPECT_EQ(m.window, window);
    EXPECT_EQ(g_sent[0].kind, static_cast<WPARAM>(ICON_BIG));
    EXPECT_EQ(g_sent[3].kind, static_cast<WPARAM>(ICON_SMALL));
    EXPECT_EQ(::SendMessageW(window, WM_GETICON, ICON_BIG, 0),
              reinterpret_cast<LRESULT>(LoadIconResource(L"SETICO", false)));
}

// A window of the kit with no owner: the small icon, for the caption's first
// paint, is its class's as it shows; both are its own, by WM_SETICON, which
// tells the shell, once the messages after its show have been handled.
TEST_F(WindowIconsOnWine, ADesignedWindowShowsTheSmallIconFirstAndTakesBothAfterItsShow) {
    static constexpr WindowDesign kDesign{.name = L"ICONS",
                                          .className = L"TolvaroIconTest",
                                          .designCaption = L"icons",
                                          .clientWidth = 2000,
                                          .clientHeight = 1000,
                                          .icons = L"ZHELVIK"};
    DesignedWindow window(kDesign);
    window.Show();
    const HWND hwnd = ::FindWindowW(L"TolvaroIconTest", L"icons");
    ASSERT_TRUE(hwnd);
    const auto large = reinterpret_cast<LPARAM>(LoadIconResource(L"ZHELVIK", false));
    const auto smallIcon = reinterpret_cast<LPARAM>(LoadIconResource(L"ZHELVIK", true));
    // The small icon is already in the class, the slot that SetClassSmallIcon writes, while no
    // WM_SETICON has been sent yet.
    EXPECT_EQ(static_cast<LPARAM>(::GetClassLongPtrW(hwnd, GCLP_HICONSM)), smallIcon);
    EXPECT_TRUE(g_sent.empty());

    // PeekMessageW returns false once the queue is empty, so the loop ends by itself where
    // GetMessageW would wait. The two icons must be sent while these messages are handled.
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
    EXPECT_EQ(g_sent, (std::vector<IconMessage>{{hwnd, ICON_BIG, large}, {hwnd, ICON_SMALL, smallIcon}}));
    window.Close();
}

}  // namespace
}  // namespace tolvaro::ui
