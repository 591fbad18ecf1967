/*
 * Starts a program, keeps its process handle and id, and works on its windows through window
 * enumeration, messages with time limits, MSAA and real or posted input. The starting methods end
 * in Adopt, whose process id is what TopLevelWindows filters by, so the searches for windows,
 * menus and message boxes need a started run. Button and StatusText also need main_, which
 * WaitForMainWindow sets. The waiting methods look first and then sleep in short steps, and
 * several stop early once the process has ended. Real mouse input goes through PointerAt and keys
 * through a check of what is in front, while Click and PostClick only post messages. Boxes passed
 * to Answer are remembered in answered_, so that WaitForMessageBox does not report them twice.
 */
#include "rig/driver.h"

#include <oleacc.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "main_window/net_tweak_design.h"
#include "platform/win32/system_library.h"
#include "rig/rig.h"

namespace rig {
namespace {

// The step of the waiting loops. They add up their sleeps and do not read a clock, so time spent
// inside a check comes on top of the timeout.
constexpr DWORD kPollMs = 20;

// The buffer starts out empty, so a window that is already gone gives an empty class name, which
// matches none of the names compared here.
std::wstring ClassOf(HWND hwnd) {
    wchar_t name[256] = L"";
    ::GetClassNameW(hwnd, name, 256);
    return name;
}

// Serves both EnumWindows and EnumChildWindows. Returning TRUE keeps the enumeration going to its
// end.
BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
    return TRUE;
}

// EnumChildWindows also visits the children of children, so the result covers every depth, not
// only the direct children.
std::vector<HWND> ChildrenOf(HWND parent) {
    std::vector<HWND> children;
    ::EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&children));
    return children;
}

// The low bits of a static control's style are one number, not separate flags, so they are masked
// and compared whole. Testing with SS_ICON (3) as a flag would also match SS_CENTER (1) and
// SS_RIGHT (2).
bool IsIconStatic(HWND hwnd) {
    return ClassOf(hwnd) == L"Static" && (::GetWindowLongW(hwnd, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}


// A top-down 32-bit picture of an area of the screen, or of an icon drawn on a plain colour.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<DWORD> pixels;
};

// Calls draw(memory, screen) with a bitmap of this size selected and returns a copy of its pixels.
// When the bitmap can't be made, draw is not called and the pixels stay empty, which callers must
// check.
template <typename Draw>
Picture Paint(int width, int height, Draw draw) {
    Picture picture{width, height, {}};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run from the top down, so pixels[0] is the top left corner.
    // ReadBoxIcon takes the background colour from there.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits) {
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        draw(memory, screen);
        ::GdiFlush();
        // GDI may queue drawing calls. The flush above completes them before the bitmap's memory
        // is read directly.
        const auto* first = static_cast<const DWORD*>(bits);
        // Rows of 32-bit pixels have no padding, so the picture is one unbroken run. It is copied
        // here because deleting the bitmap frees that memory.
        picture.pixels.assign(first, first + static_cast<std::size_t>(width) * height);
        ::SelectObject(memory, old);
    }
    if (bitmap) ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return picture;
}

// Adds up the differences of the three colour bytes over all pixels; the top byte carries no
// colour and is left out. For one pixel, 0x102030 against 0x112233 gives 3 + 2 + 1 = 6. Empty
// pictures or different sizes count as the greatest distance, so a failed picture never looks like
// a match.
unsigned long long Distance(const Picture& a, const Picture& b) {
    if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return std::numeric_limits<unsigned long long>::max();
    unsigned long long sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift : {0, 8, 16})
            sum += static_cast<unsigned long long>(
                std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xFF) - static_cast<int>((b.pixels[i] >> shift) & 0xFF)));
    return sum;
}

// Tests the four corners and the middle, which finds most covering windows but not a small one
// between these points. A RECT's right and bottom lie just outside it, so the probes stay one
// pixel inside: for left 100 and right 132 they are at 101 and 130. The root is compared because
// the point may hit a child of the box.
bool BoxOnTopAt(HWND box, const RECT& area) {
    const POINT points[] = {{area.left + 1, area.top + 1},
                            {area.right - 2, area.top + 1},
                            {area.left + 1, area.bottom - 2},
                            {area.right - 2, area.bottom - 2},
                            {(area.left + area.right) / 2, (area.top + area.bottom) / 2}};
    for (const POINT& p : points)
        if (::GetAncestor(::WindowFromPoint(p), GA_ROOT) != box) return false;
    return true;
}

}  // namespace

const wchar_t* IconName(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::None: return L"none";
        case BoxIcon::Information: return L"information";
        case BoxIcon::Exclamation: return L"exclamation";
        case BoxIcon::Critical: return L"critical";
        case BoxIcon::Question: return L"question";
        case BoxIcon::Unknown: break;
    }
    return L"unknown";
}

// Compares the icon's pixels on the screen with the system icons drawn on the same background. The
// box is left at the last place it was moved to, but no longer topmost. None is returned before
// any move; Unknown means that no attempt gave a clear answer.
BoxIcon ReadBoxIcon(HWND box) {
    HWND iconStatic = nullptr;
    for (HWND child : ChildrenOf(box))
        if (IsIconStatic(child) && ::IsWindowVisible(child)) iconStatic = child;
    // A box without an icon may still have its icon control, holding none.
    if (!iconStatic || !::SendMessageW(iconStatic, STM_GETICON, 0, 0)) return BoxIcon::None;
    RECT area;
    ::GetWindowRect(iconStatic, &area);
    const int width = area.right - area.left, height = area.bottom - area.top;  // the place changes, not the size
    if (width <= 0 || height <= 0) return BoxIcon::None;

    struct Candidate { BoxIcon icon; LPCWSTR id; };
    const Candidate candidates[] = {{BoxIcon::Information, IDI_INFORMATION},
                                    {BoxIcon::Exclamation, IDI_WARNING},
                                    {BoxIcon::Critical, IDI_ERROR},
                                    {BoxIcon::Question, IDI_QUESTION}};
    // Every test's boxes open at the same place, the middle of the screen: move
    // the box somewhere of its own, raise it, and read the screen only while
    // nothing covers its icon.
    RECT boxPlace;
    ::GetWindowRect(box, &boxPlace);
    // At least 1, since the room is used as a divisor below and a box as large as the screen would
    // leave 0.
    const int roomX = std::max(1, static_cast<int>(::GetSystemMetrics(SM_CXSCREEN) - (boxPlace.right - boxPlace.left)));
    const int roomY = std::max(1, static_cast<int>(::GetSystemMetrics(SM_CYSCREEN) - (boxPlace.bottom - boxPlace.top)));
    // The window handle and this process's id give boxes open at the same time different series of
    // places. The unsigned arithmetic is meant to wrap around.
    unsigned seed = static_cast<unsigned>(reinterpret_cast<UINT_PTR>(box)) * 2654435761u ^ ::GetCurrentProcessId();
    // Each attempt picks a new place, so a window covering one place doesn't spoil them all. With
    // a 50 ms pause each, giving up takes at least 2.5 seconds.
    for (int attempt = 0; attempt < 50; ++attempt) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after a few steps, so they are shifted out
        // before the remainder is taken.
        const int x = static_cast<int>((seed >> 8) % static_cast<unsigned>(roomX));
        const int y = static_cast<int>((seed >> 4) % static_cast<unsigned>(roomY));
        ::SetWindowPos(box, HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        // Painted at its new place before the screen is read.
        ::RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ::Sleep(50);
        ::GetWindowRect(iconStatic, &area);
        if (!BoxOnTopAt(box, area)) continue;
        const Picture seen = Paint(width, height, [&](HDC memory, HDC screen) {
            ::BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
        });
        // Checked again after the copy: a window that came up between the first check and the
        // BitBlt would be in the picture.
        if (!BoxOnTopAt(box, area) || seen.pixels.empty()) continue;
        // The corner of the icon is transparent: it shows the box's own background.
        const COLORREF back = RGB((seen.pixels[0] >> 16) & 0xFF, (seen.pixels[0] >> 8) & 0xFF, seen.pixels[0] & 0xFF);
        BoxIcon best = BoxIcon::Unknown;
        // The runner-up is kept too, since the smallest distance alone doesn't show whether the
        // match is a clear one.
        unsigned long long bestDistance = std::numeric_limits<unsigned long long>::max(), secondDistance = bestDistance;
        for (const auto& candidate : candidates) {
            // Drawn at the size and on the background of the real icon, so that the transparent
            // parts and blended edges add little or nothing to the distance. Icons from LoadIconW
            // with a null instance are shared and must not be destroyed.
            const Picture drawn = Paint(width, height, [&](HDC memory, HDC) {
                HBRUSH brush = ::CreateSolidBrush(back);
                RECT all{0, 0, width, height};
                ::FillRect(memory, &all, brush);
                ::DeleteObject(brush);
                ::DrawIconEx(memory, 0, 0, ::LoadIconW(nullptr, candidate.id), width, height, 0, nullptr, DI_NORMAL);
            });
            const auto distance = Distance(seen, drawn);
            // A new best moves the old one to second place. The test after the loop wants the
            // second more than four times as far away: with a best of 1000, 4001 is accepted and
            // 4000 means another attempt.
            if (distance < bestDistance) {
                secondDistance = bestDistance;
                bestDistance = distance;
                best = candidate.icon;
            } else if (distance < secondDistance) {
                secondDistance = distance;
            }
        }
        // Not clearly one of them: something covered the icon after all; look again.
        if (bestDistance * 4 >= secondDistance) continue;
        ::SetWindowPos(box, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return best;
    }
    ::SetWindowPos(box, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return BoxIcon::Unknown;
}

// WM_GETTEXT across processes, bounded so that a busy program cannot hang the driver.
std::wstring TolvaroRun::TextOf(HWND hwnd) {
    // Both messages may wait 5 seconds, so one call can take about 10. A failure or timeout gives
    // an empty string, which callers can't tell from an empty text.
    DWORD_PTR length = 0;
    if (!::SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 5000, &length)) return {};
    // One more for the terminating null, which WM_GETTEXT counts in the buffer size it is given.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!::SendMessageTimeoutW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL,
                               5000, &copied))
        return {};
    // The reported length may be larger than the text, and the text may change between the two
    // messages. The copied count excludes the null, so this also cuts off the terminator.
    text.resize(copied);
    return text;
}

std::vector<HWND> TolvaroRun::Descendants(HWND top) { return ChildrenOf(top); }

// Any failure on the way to the children gives an empty list, the same as a container without
// simple elements.
std::vector<AccessibleText> TolvaroRun::AccessibleTexts(HWND container) {
    std::vector<AccessibleText> texts;
    // Declared before the client pointer, so it is destroyed after it: COM pointers must be
    // released while the apartment still exists.
    const tolvaro::win32::ComApartment apartment;
    tolvaro::win32::ComPtr<IAccessible> client;
    if (FAILED(::AccessibleObjectFromWindow(container, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                            reinterpret_cast<void**>(client.put()))) ||
        !client)
        return texts;
    LONG count = 0;
    if (FAILED(client->get_accChildCount(&count)) || count <= 0) return texts;
    // The elements start zeroed, which is VT_EMPTY, so they are valid VARIANTs even where nothing
    // is filled in.
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    LONG got = 0;
    if (FAILED(::AccessibleChildren(client.get(), 0, count, children.data(), &got))) return texts;
    // AccessibleChildren may deliver fewer children than were counted, so the loop goes by what it
    // got. Each VARIANT is cleared at the end of its turn, which also releases the objects of the
    // child windows passed over.
    for (LONG i = 0; i < got && i < count; ++i) {
        VARIANT& child = children[static_cast<std::size_t>(i)];
        // A child window comes as an object of its own; a simple element as its id.
        if (child.vt == VT_I4) {
            AccessibleText text;
            VARIANT role{}, state{};
            BSTR name = nullptr;
            LONG x = 0, y = 0, width = 0, height = 0;
            // A role may also come as a string. Such an element is left out, as is one whose role
            // can't be read.
            if (client->get_accRole(child, &role) == S_OK && role.vt == VT_I4) {
                text.role = role.lVal;
                // An element without a name is still listed, with an empty one. The length comes
                // from the BSTR itself, not from the first null.
                if (client->get_accName(child, &name) == S_OK && name) text.name.assign(name, ::SysStringLen(name));
                ::SysFreeString(name);
                // accLocation gives a corner and a size, while RECT wants two corners: 10, 20, 30,
                // 40 becomes {10, 20, 40, 60}. On failure the rectangle stays all zero.
                if (client->accLocation(&x, &y, &width, &height, child) == S_OK)
                    text.screen = RECT{x, y, x + width, y + height};
                if (client->get_accState(child, &state) == S_OK && state.vt == VT_I4)
                    text.invisible = (state.lVal & STATE_SYSTEM_INVISIBLE) != 0;
                texts.push_back(std::move(text));
            }
            ::VariantClear(&role);
            ::VariantClear(&state);
        }
        ::VariantClear(&child);
    }
    return texts;
}

// Looks in `top` itself first, then in its descendants in enumeration order. The name must match
// exactly, and elements marked invisible are found too, so callers check that flag where it
// matters.
std::optional<AccessibleText> TolvaroRun::AccessibleTextNamed(HWND top, const std::wstring& name) {
    std::vector<HWND> containers{top};
    for (HWND hwnd : ChildrenOf(top)) containers.push_back(hwnd);
    for (HWND container : containers)
        for (AccessibleText& text : AccessibleTexts(container))
            if (text.name == name) return std::move(text);
    return std::nullopt;
}

// The first match wins when containers inside the window use the same id.
HWND TolvaroRun::Descendant(HWND top, int controlId) {
    for (HWND hwnd : ChildrenOf(top))
        if (::GetDlgCtrlID(hwnd) == controlId) return hwnd;
    return nullptr;
}

HWND TolvaroRun::DescendantByText(HWND top, const std::wstring& text, const wchar_t* className) {
    for (HWND hwnd : ChildrenOf(top)) {
        // Class names are matched as Windows matches them, whatever the case.
        if (className && ::lstrcmpiW(ClassOf(hwnd).c_str(), className) != 0) continue;
        // Asked only after the class has matched, since reading a text sends messages to the other
        // process and may wait on it.
        if (TextOf(hwnd) == text) return hwnd;
    }
    return nullptr;
}

bool TolvaroRun::WaitForWindowGone(HWND hwnd, DWORD timeoutMs) {
    for (DWORD waited = 0;; waited += kPollMs) {
        if (!::IsWindow(hwnd) || !::IsWindowVisible(hwnd)) return true;
        if (waited >= timeoutMs) return false;
        ::Sleep(kPollMs);
    }
}

// WM_CLOSE gives the program a chance to end in its own way. If main_ was never set, nothing is
// posted, and the program gets the same 5 seconds before it is killed with exit code 99.
TolvaroRun::~TolvaroRun() {
    if (process_ && !WaitForExit(0)) {
        if (main_ && ::IsWindow(main_)) ::PostMessageW(main_, WM_CLOSE, 0, 0);
        if (!WaitForExit(5000)) ::TerminateProcess(process_.get(), 99);
    }
}

bool TolvaroRun::Start(const std::wstring& exePath, const std::wstring& commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // CreateProcessW may write into the command line, so it gets a copy that can be changed.
    std::wstring line = commandLine;
    if (!::CreateProcessW(exePath.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return false;
    // Held only so that the thread handle is closed on return. The process handle goes to Adopt,
    // which keeps it for the run.
    tolvaro::win32::UniqueHandle thread{info.hThread};
    return Adopt(tolvaro::win32::UniqueHandle{info.hProcess}, info.dwProcessId);
}

bool TolvaroRun::StartInLocale(const std::wstring& exePath, const std::wstring& commandLine,
                               const std::wstring& locale) {
    DWORD id = 0;
    // The `rig::` is needed: inside this class the plain name means the member function, not the
    // free one.
    auto process = rig::StartInLocale(exePath, commandLine, locale, &id);
    return process && Adopt(std::move(process), id);
}

bool TolvaroRun::StartWithUnixVariables(const std::wstring& exePath, const std::wstring& commandLine,
                                        const std::vector<std::wstring>& variables) {
    DWORD id = 0;
    auto process = rig::StartWithUnixVariables(exePath, commandLine, variables, &id);
    return process && Adopt(std::move(process), id);
}

// The result of WaitForInputIdle is not used: it is only a head start, and callers still wait for
// the window they need.
bool TolvaroRun::Adopt(tolvaro::win32::UniqueHandle process, DWORD processId) {
    process_ = std::move(process);
    processId_ = processId;
    ::WaitForInputIdle(process_.get(), 10000);
    return true;
}

// Includes hidden windows, so callers test visibility themselves. Windows of other processes the
// program starts are not included.
std::vector<HWND> TolvaroRun::TopLevelWindows() const {
    std::vector<HWND> windows;
    ::EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    std::vector<HWND> ours;
    for (HWND hwnd : windows) {
        DWORD pid = 0;
        ::GetWindowThreadProcessId(hwnd, &pid);
        if (pid == processId_) ours.push_back(hwnd);
    }
    return ours;
}

// Looks once even with a timeout of 0, and stops early when the process has ended, so a crash at
// start doesn't use up the whole timeout.
HWND TolvaroRun::WaitForWindow(const std::wstring& caption, DWORD timeoutMs) {
    for (DWORD waited = 0;; waited += kPollMs) {
        for (HWND hwnd : TopLevelWindows()) {
            if (::IsWindowVisible(hwnd) && TextOf(hwnd) == caption) return hwnd;
        }
        if (waited >= timeoutMs || (process_ && WaitForExit(0))) return nullptr;
        ::Sleep(kPollMs);
    }
}

HWND TolvaroRun::AnyVisibleWindow() const {
    for (HWND hwnd : TopLevelWindows())
        if (::IsWindowVisible(hwnd)) return hwnd;
    return nullptr;
}

HWND TolvaroRun::Button(const std::wstring& caption) const {
    if (!main_) return nullptr;
    for (HWND child : ChildrenOf(main_))
        if (ClassOf(child) == L"Button" && TextOf(child) == caption) return child;
    return nullptr;
}

void TolvaroRun::PointAt(HWND control) const {
    // A client area starts at 0, 0, so half its right and bottom is the middle, in the coordinates
    // WM_MOUSEMOVE expects. The real pointer stays where it is.
    RECT client;
    ::GetClientRect(control, &client);
    // Sent, not posted: handled by the time the call returns.
    DWORD_PTR result = 0;
    ::SendMessageTimeoutW(control, WM_MOUSEMOVE, 0, MAKELPARAM(client.right / 2, client.bottom / 2), SMTO_NORMAL,
                          5000, &result);
}

bool TolvaroRun::MovePointerOver(HWND control) const { return PointerAt(MiddleOf(control)); }

Spot TolvaroRun::MiddleOf(HWND control) {
    RECT area{};
    ::GetWindowRect(control, &area);
    return {control, {(area.left + area.right) / 2, (area.top + area.bottom) / 2}};
}

// The spot's top-level window comes to the front until nothing covers the
// spot; then the real pointer goes there.
bool TolvaroRun::PointerAt(const Spot& spot) const {
    if (!spot.window) return false;
    const HWND top = ::GetAncestor(spot.window, GA_ROOT);
    ::SetForegroundWindow(top);
    const POINT at = spot.screen;
    // About 5 seconds of tries, since Windows may refuse to bring a window to the front or another
    // may come up over it.
    for (int attempt = 0; attempt < 50; ++attempt) {
        // The window under the point must be the spot's own, not just one with the same root.
        // WindowFromPoint passes over hidden and disabled windows, so a spot on a disabled control
        // fails after all the tries.
        if (::WindowFromPoint(at) == spot.window && ::SetCursorPos(at.x, at.y)) {
            POINT now;
            // Read back because SetCursorPos keeps the pointer inside the screen or clip area, and
            // a user or another program may move it.
            if (::GetCursorPos(&now) && now.x == at.x && now.y == at.y) return true;
        }
        ::SetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        ::SetForegroundWindow(top);
        ::Sleep(100);
    }
    return false;
}

// Posted, not sent: a click that opens a message box would otherwise hold the driver until the box
// is closed, and the driver is what has to close it.
void TolvaroRun::Click(HWND button) const { ::PostMessageW(button, BM_CLICK, 0, 0); }

std::wstring TolvaroRun::StatusText() const {
    return main_ ? TextOf(::GetDlgItem(main_, tolvaro::main_window::kIdStatusLine)) : std::wstring();
}

HWND TolvaroRun::FocusedControl() const {
    // Any window of the program will do, as it only serves to name the GUI thread: the main
    // window, else a visible one, else a hidden one.
    HWND any = main_;
    if (!any) any = AnyVisibleWindow();
    if (!any) {
        const auto windows = TopLevelWindows();
        if (!windows.empty()) any = windows.front();
    }
    if (!any) return nullptr;
    GUITHREADINFO info{};
    // GetGUIThreadInfo fails unless the size is filled in.
    info.cbSize = sizeof info;
    return ::GetGUIThreadInfo(::GetWindowThreadProcessId(any, nullptr), &info) ? info.hwndFocus : nullptr;
}

namespace {

// These keys share scan codes with the numeric keypad. Without the extended flag they would arrive
// as the keypad's keys.
bool IsExtendedKey(WORD vk) {
    switch (vk) {
        case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_HOME: case VK_END:
        case VK_PRIOR: case VK_NEXT: case VK_INSERT: case VK_DELETE: case VK_APPS:
            return true;
        default:
            return false;
    }
}

// Down and up in one SendInput, so that nothing from elsewhere comes between them.
bool SendKey(WORD vk) {
    INPUT keys[2]{};
    for (int i = 0; i < 2; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = vk;
        keys[i].ki.wScan = static_cast<WORD>(::MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
        keys[i].ki.dwFlags = (IsExtendedKey(vk) ? KEYEVENTF_EXTENDEDKEY : 0) | (i == 1 ? KEYEVENTF_KEYUP : 0);
    }
    // SendInput returns how many events it inserted, so anything but 2 means that part of the key
    // press was blocked.
    return ::SendInput(2, keys, sizeof(INPUT)) == 2;
}

// Windows may refuse a change of the foreground window, so it is asked for again every 100 ms, for
// about 5 seconds.
bool BringToFront(HWND top) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (::GetForegroundWindow() == top) return true;
        ::SetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        ::SetForegroundWindow(top);
        ::Sleep(100);
    }
    return false;
}

// Keys reach the thread that is in front: the menu's, whose owner stays in front
// while it shows (bringing another window forward would close the menu).
bool MenuInFront(HWND menu) {
    // The menu's own window doesn't become the foreground window, so the threads are compared and
    // not the windows.
    const HWND front = ::GetForegroundWindow();
    return ::IsWindowVisible(menu) && front &&
           ::GetWindowThreadProcessId(front, nullptr) == ::GetWindowThreadProcessId(menu, nullptr);
}

}  // namespace

// The key goes to whatever control has the focus in that top-level window, which need not be
// `window` itself.
bool TolvaroRun::PressKey(HWND window, WORD vk) const {
    const HWND top = window ? ::GetAncestor(window, GA_ROOT) : nullptr;
    return top && BringToFront(top) && SendKey(vk);
}

bool TolvaroRun::MouseButtonAt(const Spot& spot, MouseButton button, bool down, bool up) const {
    if (!PointerAt(spot)) return false;
    const bool left = button == MouseButton::Left;
    INPUT events[2]{};
    UINT count = 0;
    // At the pointer, where PointerAt put it: no coordinates to scale.
    if (down) events[count++].mi.dwFlags = left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN;
    // The count decides the slot: for a full click the release is events[1], for a release alone
    // it is events[0]. The array therefore has no gap, and SendInput gets just the events asked
    // for.
    if (up) events[count++].mi.dwFlags = left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP;
    for (UINT i = 0; i < count; ++i) events[i].type = INPUT_MOUSE;
    return ::SendInput(count, events, sizeof(INPUT)) == count;
}

bool TolvaroRun::ClickWith(const Spot& spot, MouseButton button) const {
    return MouseButtonAt(spot, button, true, true);
}
// The button stays held after this, for the whole system, until MouseUp, ReleaseAway or ReleaseAt
// lets it go.
bool TolvaroRun::MouseDown(const Spot& spot, MouseButton button) const {
    return MouseButtonAt(spot, button, true, false);
}
bool TolvaroRun::MouseUp(const Spot& spot, MouseButton button) const {
    return MouseButtonAt(spot, button, false, true);
}
bool TolvaroRun::ClickWith(HWND control, MouseButton button) const { return ClickWith(MiddleOf(control), button); }
bool TolvaroRun::MouseDown(HWND control, MouseButton button) const { return MouseDown(MiddleOf(control), button); }
bool TolvaroRun::MouseUp(HWND control, MouseButton button) const { return MouseUp(MiddleOf(control), button); }

// "#32768" is the window class of Windows' own pop-up menus. The menu is a top-level window, so it
// is found among the run's windows and not among the main window's children.
HWND TolvaroRun::WaitForPopupMenu(DWORD timeoutMs) {
    for (DWORD waited = 0;; waited += kPollMs) {
        for (HWND hwnd : TopLevelWindows())
            if (ClassOf(hwnd) == L"#32768" && ::IsWindowVisible(hwnd)) return hwnd;
        if (waited >= timeoutMs || (process_ && WaitForExit(0))) return nullptr;
        ::Sleep(kPollMs);
    }
}

// The first Down highlights the first item, so place 3 takes three presses; this counts on nothing
// being highlighted yet. True means that the menu has gone, not that its command has been carried
// out.
bool TolvaroRun::ChoosePopupMenuItem(HWND menu, int place, DWORD timeoutMs) const {
    if (place < 1 || !MenuInFront(menu)) return false;
    for (int i = 0; i < place; ++i)
        if (!SendKey(VK_DOWN)) return false;
    return SendKey(VK_RETURN) && WaitForWindowGone(menu, timeoutMs);
}

bool TolvaroRun::ClosePopupMenu(HWND menu, DWORD timeoutMs) const {
    return MenuInFront(menu) && SendKey(VK_ESCAPE) && WaitForWindowGone(menu, timeoutMs);
}

std::optional<MessageBoxView> TolvaroRun::WaitForMessageBox(DWORD timeoutMs) {
    for (DWORD waited = 0;; waited += kPollMs) {
        for (HWND hwnd : TopLevelWindows()) {
            // "#32770" is the class of standard dialogs, so another visible dialog of the run
            // would be taken for a message box too.
            if (ClassOf(hwnd) != L"#32770" || !::IsWindowVisible(hwnd)) continue;
            // An answered box can stay visible for a moment while it closes.
            if (std::find(answered_.begin(), answered_.end(), hwnd) != answered_.end()) continue;
            MessageBoxView box;
            box.hwnd = hwnd;
            box.title = TextOf(hwnd);
            // Left edge first, so that sorting the pairs gives the order on the screen: (300,
            // IDNO) and (200, IDYES) become IDYES, IDNO.
            std::vector<std::pair<LONG, int>> buttons;
            for (HWND child : ChildrenOf(hwnd)) {
                if (!::IsWindowVisible(child)) continue;
                const std::wstring kind = ClassOf(child);
                if (kind == L"Button") {
                    RECT place;
                    ::GetWindowRect(child, &place);
                    buttons.emplace_back(place.left, ::GetDlgCtrlID(child));
                } else if (kind == L"Static" && !IsIconStatic(child)) {
                    const std::wstring text = TextOf(child);
                    // With several text controls, the last one that isn't empty is kept.
                    if (!text.empty()) box.text = text;
                }
            }
            std::sort(buttons.begin(), buttons.end());
            for (const auto& [left, id] : buttons) box.buttons.push_back(id);
            // This moves the box and may take seconds, which the timeout doesn't count.
            box.icon = ReadBoxIcon(hwnd);
            return box;
        }
        if (waited >= timeoutMs || WaitForExit(0)) return std::nullopt;
        ::Sleep(kPollMs);
    }
}

bool TolvaroRun::Answer(const MessageBoxView& box, int buttonId, DWORD timeoutMs) {
    HWND button = ::GetDlgItem(box.hwnd, buttonId);
    if (!button) return false;
    // Noted before the click, so a box that is slow to close is not found again. It stays noted
    // even when the wait below runs out, but not when the button is missing.
    answered_.push_back(box.hwnd);
    Click(button);
    for (DWORD waited = 0; waited < timeoutMs; waited += kPollMs) {
        if (!::IsWindow(box.hwnd) || !::IsWindowVisible(box.hwnd)) return true;
        ::Sleep(kPollMs);
    }
    return false;
}

// With a timeout of 0 this only asks whether the process has ended. It is false when no process
// was started.
bool TolvaroRun::WaitForExit(DWORD timeoutMs) {
    return process_ && ::WaitForSingleObject(process_.get(), timeoutMs) == WAIT_OBJECT_0;
}

std::optional<DWORD> TolvaroRun::ExitCode() const {
    DWORD code = 0;
    // No code while the program still runs: Windows then reports STILL_ACTIVE in place of one.
    if (!process_ || !::GetExitCodeProcess(process_.get(), &code) || code == STILL_ACTIVE) return std::nullopt;
    return code;
}

void TolvaroRun::PostClick(HWND control, MouseButton button) {
    // A point just inside the client area, turned into screen coordinates because a Spot holds
    // those. The other PostClick turns it back.
    POINT corner{1, 1};
    ::ClientToScreen(control, &corner);
    PostClick(Spot{control, corner}, button);
}

void TolvaroRun::PostClick(const Spot& spot, MouseButton button) {
    POINT client = spot.screen;
    ::ScreenToClient(spot.window, &client);
    const bool left = button == MouseButton::Left;
    // Mouse button messages carry client coordinates, x in the low word and y in the high one. The
    // first parameter names the held button on the way down and is 0 on the way up, when it is no
    // longer held.
    const LPARAM at = MAKELPARAM(client.x, client.y);
    ::PostMessageW(spot.window, left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, left ? MK_LBUTTON : MK_RBUTTON, at);
    ::PostMessageW(spot.window, left ? WM_LBUTTONUP : WM_RBUTTONUP, 0, at);
}

void TolvaroRun::ReleaseAway(MouseButton button) {
    MovePointerAway();
    // Reads where the pointer ended up, so that ReleaseAt sets it to the same place and doesn't
    // move it again.
    POINT corner{};
    ::GetCursorPos(&corner);
    ReleaseAt(corner, button);
}

// SendInput only queues the release, so the pause at the end gives the program time to handle it
// before the test goes on.
void TolvaroRun::ReleaseAt(POINT screen, MouseButton button) {
    ::SetCursorPos(screen.x, screen.y);
    INPUT up{};
    up.type = INPUT_MOUSE;
    up.mi.dwFlags = button == MouseButton::Left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP;
    ::SendInput(1, &up, sizeof up);
    ::Sleep(200);
}

bool TolvaroRun::WaitForText(HWND hwnd, const std::wstring& text, DWORD timeoutMs) {
    return WaitFor([&] { return TextOf(hwnd) == text; }, timeoutMs);
}

// The condition is checked before the time, so it gets one look even with a timeout of 0 and a
// last one after the final sleep. With 50 ms it is checked at 0, 20, 40 and 60, and then the wait
// gives up.
bool TolvaroRun::WaitFor(const std::function<bool()>& condition, DWORD timeoutMs) {
    for (DWORD waited = 0;; waited += kPollMs) {
        if (condition()) return true;
        if (waited >= timeoutMs) return false;
        ::Sleep(kPollMs);
    }
}

}  // namespace rig
