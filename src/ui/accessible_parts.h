#pragma once
// Parts that a container window draws itself (labels, pictures) have no
// window of their own for a screen reader to find. They are told through
// MSAA instead: the container's client object is the system's own, with the
// parts added to it as static texts or graphics. oleacc and COM are loaded
// only when a reader asks.
#include <windows.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/win32/unique_handle.h"

namespace tolvaro::ui {

// One part as a screen reader reads it.
struct AccessiblePart {
    std::wstring_view name;  // as shown: a single '&' (mnemonic prefix) removed, "&&" read as "&"
    RECT client;             // where it stands in the container's client area
    bool shown;              // false: reported with STATE_SYSTEM_INVISIBLE
    long role;               // ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_GRAPHIC
};

// The parts a container draws, as they are now, in the order they were made
// (their child ids 1..n). Read at each question, nothing copied.
class AccessibleParts {
public:
    virtual HWND Container() const = 0;
    virtual std::size_t PartCount() const = 0;
    virtual AccessiblePart AccessiblePartAt(std::size_t index) const = 0;

protected:
    ~AccessibleParts() = default;
};

class ContainerAccessible;

// One per window: answers WM_GETOBJECT for each of its containers that draw parts.
class ScreenReaderObjects {
public:
    ScreenReaderObjects();
    ScreenReaderObjects(const ScreenReaderObjects&) = delete;
    ScreenReaderObjects& operator=(const ScreenReaderObjects&) = delete;
    // Disconnects every object it gave out: later calls from clients fail
    // (E_FAIL, or RPC_E_DISCONNECTED through a proxy), never touch the parts.
    ~ScreenReaderObjects();

    // WM_GETOBJECT sent to the parts' container: true, with the LRESULT to return,
    // when answered (OBJID_CLIENT of a container with parts only); false lets
    // DefWindowProc answer. The parts outlive the answer until Disconnect.
    bool Answer(const AccessibleParts& parts, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // As the window is destroyed; nothing is answered from then on.
    void Disconnect();

private:
    struct Container {
        HWND window;
        win32::ComPtr<ContainerAccessible> object;
    };

    std::vector<Container> containers_;
    bool disconnected_ = false;
};

}  // namespace tolvaro::ui
