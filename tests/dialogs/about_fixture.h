#pragma once
// The About dialog as "/about" opens it, from a copy of Tolvaro.exe in a
// folder of its own whose name holds a blank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/about_design.h"
#include "main_window/tolvaro_fixture.h"
#include "rig/drawn_parts.h"

namespace tolvaro::dialogs {

class AboutTest : public main_window::TolvaroTest {
protected:
    HWND StartAbout() {
        if (!run.Start(exe, Quoted() + L" /about")) return nullptr;
        return about = run.WaitForWindow(pinned::kAboutCaption, 20000);
    }
    using ProgramTest::Control;
    using ProgramTest::Text;
    HWND Control(int id) const { return Control(about, id); }
    std::wstring Text(int id) const { return Text(about, id); }
    // Where the real pointer presses a control, or a part the dialog draws.
    rig::Spot SpotOf(int id) const { return rig::SpotOf(about, id).value_or(rig::Spot{}); }
    bool Shown(int id) const { return ::IsWindowVisible(Control(id)) != FALSE; }
    // A click as the button reports it, without the mouse: what Space on it gives.
    void Activate(int buttonId) const {
        ::PostMessageW(about, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), reinterpret_cast<LPARAM>(Control(buttonId)));
    }
    std::wstring Updater() const { return folder + L"\\Pivlet.exe"; }

    HWND about = nullptr;
};

}  // namespace tolvaro::dialogs
