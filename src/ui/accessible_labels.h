#pragma once
// Labels that a container window draws itself have no window of their own
// for a screen reader to find. They are told through MSAA instead: the
// container's client object is the system's own, with the labels added to it
// as simple static texts. oleacc and COM are loaded only when a reader asks.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/unique_handle.h"

namespace tolvaro::ui {

struct AccessibleLabel {
    std::wstring name;  // the text as shown: a single '&' (mnemonic prefix) removed, "&&" read as "&"
    RECT screen;        // where it stands, in screen coordinates
    bool shown;         // false: reported with STATE_SYSTEM_INVISIBLE
    bool picture = false;  // a picture, named by its caption (ROLE_SYSTEM_GRAPHIC), not a static text
};

// Whoever draws labels in a container window tells what they are now.
class AccessibleLabelSource {
public:
    virtual std::vector<AccessibleLabel> AccessibleLabels(HWND area) const = 0;  // in the order they were made

protected:
    ~AccessibleLabelSource() = default;
};

class LabelsAccessible;

// One per designed window: answers WM_GETOBJECT for each of its containers
// that holds drawn labels.
class LabelAccessibility {
public:
    explicit LabelAccessibility(const AccessibleLabelSource& source);
    LabelAccessibility(const LabelAccessibility&) = delete;
    LabelAccessibility& operator=(const LabelAccessibility&) = delete;
    // Disconnects every object it gave out: later calls from clients fail
    // (E_FAIL, or RPC_E_DISCONNECTED through a proxy), never touch the source.
    ~LabelAccessibility();

    // WM_GETOBJECT sent to `area`: true, with the LRESULT to return, when
    // answered (OBJID_CLIENT of an area with labels only); false lets
    // DefWindowProc answer.
    bool Answer(HWND area, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // As the window is destroyed; nothing is answered from then on.
    void Disconnect();

private:
    struct Area {
        HWND window;
        win32::ComPtr<LabelsAccessible> object;
    };

    const AccessibleLabelSource& source_;
    std::vector<Area> areas_;
    bool disconnected_ = false;
};

}  // namespace tolvaro::ui
