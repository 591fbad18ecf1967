#pragma once
// The programme's progress on the window's taskbar button (Windows 7 on),
// through the shell's taskbar list. Nothing is made before the shell says
// that the button exists, so the window opens without COM; where the object
// or its interface is missing (Vista, no shell), nothing shows.
#include <windows.h>
#include <shobjidl.h>

#include <optional>

#include "engine/progress.h"
#include "platform/win32/system_library.h"
#include "platform/win32/unique_handle.h"

namespace tolvaro::main_window {

class TaskbarProgress final : public engine::IProgressDisplay {
public:
    // The registered message the shell sends once the button exists, and again after it restarts.
    static UINT ButtonCreatedMessage();

    // Lets the shell's message through to an elevated window.
    void Attach(HWND window);
    // Makes the taskbar list afresh, and shows on it what was last shown.
    void OnButtonCreated();
    void ShowProgress(const engine::ProgressView& view) override;

private:
    void Apply();

    HWND window_ = nullptr;
    engine::ProgressView view_;
    std::optional<win32::ComApartment> com_;  // from the first button on; outlives the list
    win32::ComPtr<ITaskbarList3> list_;
    engine::ProgressState listState_ = engine::ProgressState::None;  // what the button shows; a new one, nothing
};

}  // namespace tolvaro::main_window
