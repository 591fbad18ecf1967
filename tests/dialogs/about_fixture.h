#pragma once
// The About dialog as "/about" opens it, from a copy of Tolvaro.exe in a
// folder of its own whose name holds a blank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/about_design.h"
#include "main_window/tolvaro_fixture.h"

namespace tolvaro::dialogs {

inline constexpr wchar_t kAboutCaption[] = L"About Tolvaro";
inline constexpr wchar_t kCreditsCaption[] = L"Hi.This is old credit about who is...";

class AboutTest : public main_window::TolvaroTest {
protected:
    HWND StartAbout() {
        if (!run.Start(exe, Quoted() + L" /about")) return nullptr;
        return about = run.WaitForWindow(kAboutCaption, 20000);
    }
    HWND Control(int id) const { return rig::TolvaroRun::Descendant(about, id); }
    std::wstring Text(int id) const { return rig::TolvaroRun::TextOf(Control(id)); }
    bool Shown(int id) const { return ::IsWindowVisible(Control(id)) != FALSE; }
    // A click as the button reports it, without the mouse: what Space on it gives.
    void Activate(int buttonId) const {
        ::PostMessageW(about, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), reinterpret_cast<LPARAM>(Control(buttonId)));
    }
    static bool CaptionBecomes(HWND window, const std::wstring& caption) {
        return rig::TolvaroRun::WaitForText(window, caption);
    }
    std::wstring Updater() const { return folder + L"\\Pivlet.exe"; }

    HWND about = nullptr;
};

}  // namespace tolvaro::dialogs
