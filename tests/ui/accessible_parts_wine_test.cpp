// Labels drawn with no window of their own, read from this process as a
// screen reader reads them: through the client object that the label host's
// window gives out (ScreenReaderObjects), marshalled across processes.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleacc.h>

#include <string>

#include "platform/win32/system_library.h"
#include "platform/win32/unique_handle.h"
#include "rig/driver.h"
#include "rig/rig.h"
#include "ui/part_host.h"

namespace {

using rig::AccessibleText;
using rig::TolvaroRun;
using tolvaro::win32::ComApartment;
using tolvaro::win32::ComPtr;

VARIANT Id(long id) {
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// Where the host draws in this window, on the screen.
RECT OnScreen(HWND window, RECT client) {
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

void ExpectPlace(const RECT& actual, const RECT& expected) {
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);
}

// A child window's object, told by its window (Wine 8's window objects have no name).
std::wstring NameOf(IDispatch* object) {
    ComPtr<IAccessible> accessible;
    if (!object || FAILED(object->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(accessible.put()))))
        return L"(no object)";
    HWND window = nullptr;
    if (FAILED(::WindowFromAccessibleObject(accessible.get(), &window)) || !window) return L"(no window)";
    return TolvaroRun::TextOf(window);
}

// What a VARIANT answer names: "#id" for a child id, the window's text for a window's object.
std::wstring Named(VARIANT& answer) {
    std::wstring named = answer.vt == VT_I4         ? L"#" + std::to_wstring(answer.lVal)
                         : answer.vt == VT_DISPATCH ? NameOf(answer.pdispVal)
                                                    : L"(vt " + std::to_wstring(answer.vt) + L")";
    ::VariantClear(&answer);
    return named;
}

class DrawnPartsRead : public ::testing::Test {
protected:
    void SetUp() override {
        ::SetCursorPos(0, 0);
        ASSERT_TRUE(host.Start(TOLVARO_BUILD_DIR L"\\tests\\ui\\part_host.exe", L"part_host.exe"));
        top = host.WaitForWindow(part_host::kCaption, 20000);
        ASSERT_TRUE(top);
        container = ::FindWindowExW(top, nullptr, part_host::kContainerClass, nullptr);
        ASSERT_TRUE(container);
        button = ::FindWindowExW(container, nullptr, L"Button", nullptr);
        ASSERT_TRUE(button);
    }
    void TearDown() override {
        if (top) ::PostMessageW(top, WM_CLOSE, 0, 0);
        EXPECT_TRUE(host.WaitForExit(20000));
    }

    // The host's answer to one of its test messages; -1 when it gives none.
    LRESULT Ask(UINT message, WPARAM wParam = 0) const {
        DWORD_PTR answer = 0;
        if (!::SendMessageTimeoutW(top, message, wParam, 0, SMTO_ABORTIFHUNG, 10000, &answer)) return -1;
        return static_cast<LRESULT>(answer);
    }

    ComPtr<IAccessible> ContainerObject() const {
        ComPtr<IAccessible> object;
        EXPECT_EQ(::AccessibleObjectFromWindow(container, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                               reinterpret_cast<void**>(object.put())),
                  S_OK);
        return object;
    }

    std::wstring HitAt(IAccessible& object, POINT client) const {
        ::ClientToScreen(container, &client);
        VARIANT at{};
        const HRESULT result = object.accHitTest(client.x, client.y, &at);
        return result == S_OK ? Named(at) : L"(failed)";
    }

    std::wstring Navigate(IAccessible& object, long direction, long from) const {
        VARIANT end{};
        const HRESULT result = object.accNavigate(direction, Id(from), &end);
        return result == S_OK ? Named(end) : result == S_FALSE ? L"(none)" : L"(failed)";
    }

    ComApartment apartment;
    TolvaroRun host;
    HWND top = nullptr;
    HWND container = nullptr;
    HWND button = nullptr;
};

TEST_F(DrawnPartsRead, ReadAsTheyAreShownFromAnotherProcess) {
    // Nothing of oleacc is loaded before a reader asks.
    EXPECT_EQ(Ask(part_host::kOleaccLoaded), 0);

    const std::vector<AccessibleText> texts = TolvaroRun::AccessibleTexts(container);
    ASSERT_EQ(texts.size(), 2u) << "the button is not a text";
    EXPECT_EQ(texts[0].name, L"Name:");
    EXPECT_EQ(texts[1].name, L"Save & Exit");
    for (const AccessibleText& text : texts) {
        EXPECT_EQ(text.role, ROLE_SYSTEM_STATICTEXT);
        EXPECT_FALSE(text.invisible);
    }
    ExpectPlace(texts[0].screen, OnScreen(container, {10, 10, 110, 34}));
    ExpectPlace(texts[1].screen, OnScreen(container, {60, 20, 200, 110}));

    const auto hidden = TolvaroRun::AccessibleTextNamed(top, L"Hidden & gone");
    ASSERT_TRUE(hidden);
    EXPECT_TRUE(hidden->invisible);
    ExpectPlace(hidden->screen, OnScreen(top, {20, 240, 200, 260}));
    EXPECT_FALSE(TolvaroRun::AccessibleTextNamed(top, part_host::kButton));

    EXPECT_EQ(Ask(part_host::kOleaccLoaded), 1);
}

// The labels come first, the container's child windows after them, as the
// system's own object tells them; a child window lies above the labels, and
// the first label made above the later ones.
TEST_F(DrawnPartsRead, CountChildWindowsAfterTheLabelsAndAreHitAsDrawn) {
    const ComPtr<IAccessible> object = ContainerObject();
    ASSERT_TRUE(object);
    LONG count = 0;
    ASSERT_EQ(object->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 3);

    IDispatch* child = nullptr;
    EXPECT_EQ(object->get_accChild(Id(1), &child), S_FALSE);
    EXPECT_EQ(child, nullptr);
    ASSERT_EQ(object->get_accChild(Id(3), &child), S_OK);
    EXPECT_EQ(NameOf(child), part_host::kButton);
    if (child) child->Release();
    VARIANT role{};
    ASSERT_EQ(object->get_accRole(Id(CHILDID_SELF), &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_CLIENT) << "the container itself is the system's";

    EXPECT_EQ(HitAt(*object.get(), {85, 25}), L"#1");
    EXPECT_EQ(HitAt(*object.get(), {150, 50}), L"#2");
    EXPECT_EQ(HitAt(*object.get(), {120, 100}), part_host::kButton);
    EXPECT_EQ(HitAt(*object.get(), {250, 180}), L"#0");

    EXPECT_EQ(Navigate(*object.get(), NAVDIR_FIRSTCHILD, CHILDID_SELF), L"#1");
    EXPECT_EQ(Navigate(*object.get(), NAVDIR_NEXT, 1), L"#2");
    EXPECT_EQ(Navigate(*object.get(), NAVDIR_NEXT, 2), part_host::kButton);
    EXPECT_EQ(Navigate(*object.get(), NAVDIR_PREVIOUS, 1), L"(none)");
}

// Once the window has disconnected its objects, a reader that still holds
// one gets failures, and asking again gives the system's own object.
TEST_F(DrawnPartsRead, FailAfterDisconnectAndTheSystemAnswersAgain) {
    const ComPtr<IAccessible> object = ContainerObject();
    ASSERT_TRUE(object);
    BSTR name = nullptr;
    ASSERT_EQ(object->get_accName(Id(1), &name), S_OK);
    ::SysFreeString(name);

    ASSERT_EQ(Ask(part_host::kDisconnect), 0);
    name = nullptr;
    EXPECT_TRUE(FAILED(object->get_accName(Id(1), &name)));
    EXPECT_EQ(name, nullptr);
    LONG count = 0;
    EXPECT_TRUE(FAILED(object->get_accChildCount(&count)));

    EXPECT_FALSE(host.WaitForExit(0)) << "the host ended";
    const ComPtr<IAccessible> again = ContainerObject();
    ASSERT_TRUE(again);
    ASSERT_EQ(again->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 1) << "the button alone";
    EXPECT_TRUE(TolvaroRun::AccessibleTexts(container).empty());
}

// The parts' answer made to throw inside the host: the reader gets a
// failure, never a success with nothing in it, and the next call is answered.
TEST_F(DrawnPartsRead, AnswerAFailureWhenThePartsThrow) {
    const ComPtr<IAccessible> object = ContainerObject();
    ASSERT_TRUE(object);
    for (const WPARAM thrown : {WPARAM{1}, WPARAM{2}}) {
        ASSERT_EQ(Ask(part_host::kThrowNext, thrown), 0);
        BSTR name = nullptr;
        const HRESULT result = object->get_accName(Id(1), &name);
        EXPECT_TRUE(result == E_FAIL || result == E_OUTOFMEMORY) << std::hex << result;
        EXPECT_EQ(name, nullptr);
    }
    BSTR name = nullptr;
    ASSERT_EQ(object->get_accName(Id(1), &name), S_OK);
    EXPECT_STREQ(name, L"Name:");
    ::SysFreeString(name);
}

// A window of the kit with drawn labels that overlap and one hidden: the
// pointer and a reader's hit test find the one on top, and never the hidden one.
class OverlappingParts : public ::testing::Test {
protected:
    void SetUp() override {
        ::SetCursorPos(0, 0);
        ASSERT_TRUE(host.Start(TOLVARO_BUILD_DIR L"\\tests\\ui\\part_host.exe",
                               std::wstring(L"part_host.exe ") + part_host::kDesignArgument));
        window = host.WaitForWindow(part_host::kDesignCaption, 20000);
        ASSERT_TRUE(window);
    }
    void TearDown() override {
        if (window) ::PostMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_TRUE(host.WaitForExit(20000));
    }

    // A point of the window's client container, on the screen.
    rig::Spot At(POINT client) const {
        ::ClientToScreen(window, &client);
        return {window, client};
    }

    ComApartment apartment;
    TolvaroRun host;
    HWND window = nullptr;
};

// Where the two overlap, beside the upper one, and on the hidden one.
constexpr POINT kOverlap{90, 40};
constexpr POINT kUnderAlone{140, 55};
constexpr POINT kOnHidden{50, 115};

TEST_F(OverlappingParts, TakeThePointerOnTopAndNeverWhenHidden) {
    TolvaroRun::PostClick(At(kOverlap));
    ASSERT_TRUE(TolvaroRun::WaitForText(window, L"clicked 11", 10000)) << rig::ToUtf8(TolvaroRun::TextOf(window));
    TolvaroRun::PostClick(At(kOnHidden));
    TolvaroRun::PostClick(At(kUnderAlone));
    EXPECT_TRUE(TolvaroRun::WaitForText(window, L"clicked 11 12", 10000)) << rig::ToUtf8(TolvaroRun::TextOf(window));
}

TEST_F(OverlappingParts, AreHitByAReaderOnTopAndNeverWhenHidden) {
    ComPtr<IAccessible> object;
    ASSERT_EQ(::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                           reinterpret_cast<void**>(object.put())),
              S_OK);
    const auto hit = [&](POINT client) {
        const POINT screen = At(client).screen;
        VARIANT at{};
        return object->accHitTest(screen.x, screen.y, &at) == S_OK ? Named(at) : L"(failed)";
    };
    EXPECT_EQ(hit(kOverlap), L"#1");
    EXPECT_EQ(hit(kUnderAlone), L"#2");
    EXPECT_EQ(hit(kOnHidden), L"#0");
}

}  // namespace
