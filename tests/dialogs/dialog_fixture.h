#pragma once
// Runs of Tolvaro.exe and of the dialog host, with a log of their own for the
// pages they open, and what the tests read of a dialog from outside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_host.h"
#include "rig/program_test.h"
#include "ui/design.h"
#include "ui/dpi.h"

namespace tolvaro::dialogs {

inline constexpr wchar_t kDialogHostPath[] = TOLVARO_BUILD_DIR L"\\tests\\dialogs\\dialog_host.exe";

class DialogTest : public rig::ProgramTest {
protected:
    DialogTest() : ProgramTest(L"dialogs") {}

    HWND StartAndWait(const std::wstring& exe, const std::wstring& arguments, const std::wstring& caption) {
        if (!run.Start(exe, L"\"" + exe + L"\" " + arguments)) return nullptr;
        return run.WaitForWindow(caption, 20000);
    }
    HWND StartHost(const wchar_t* dialog, const std::wstring& caption) {
        return StartAndWait(kDialogHostPath, dialog, caption);
    }
    // The host shows the dialog again, as a second click on what opens it
    // would; true once it has.
    bool ShowAgain(HWND dialog, UINT which) {
        DWORD host = 0;
        const DWORD thread = ::GetWindowThreadProcessId(dialog, &host);
        tolvaro::win32::UniqueHandle shown{::CreateEventW(nullptr, FALSE, FALSE, rig::HostShownEventName(host).c_str())};
        return shown && ::PostThreadMessageW(thread, which, 0, 0) &&
               ::WaitForSingleObject(shown.get(), 10000) == WAIT_OBJECT_0;
    }

    // The visible top-level windows of the run, menus and tooltips left out.
    std::vector<HWND> VisibleWindows() const {
        Search search{::GetProcessId(run.Process()), {}};
        ::EnumWindows(CollectVisible, reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    // Waits a while for the focus to land on the control.
    bool FocusComesTo(HWND control) {
        return rig::TolvaroRun::WaitFor([&] { return run.FocusedControl() == control; }, 2000);
    }

    // The client area in twips at the window's DPI, within a pixel.
    static void ExpectClientArea(HWND window, int widthTwips, int heightTwips) {
        const int dpi = ui::WindowDpi(window);
        RECT client;
        ::GetClientRect(window, &client);
        EXPECT_EQ(client.right, ui::TwipsToPixels(widthTwips, dpi));
        EXPECT_EQ(client.bottom, ui::TwipsToPixels(heightTwips, dpi));
    }

    struct Search {
        DWORD pid;
        std::vector<HWND> found;
    };
    static BOOL CALLBACK CollectVisible(HWND hwnd, LPARAM param) {
        auto* search = reinterpret_cast<Search*>(param);
        DWORD pid = 0;
        ::GetWindowThreadProcessId(hwnd, &pid);
        if (pid == search->pid && ::IsWindowVisible(hwnd) && !(::GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) &&
            !Text(hwnd).empty())
            search->found.push_back(hwnd);
        return TRUE;
    }
};

}  // namespace tolvaro::dialogs
