#pragma once
// The base of the tests that run the program (Tolvaro.exe or the dialog host)
// under Wine: a log of the test's own for what the fakes record, one run of the
// program, the pointer out of the way, and what the tests read of its windows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "pinned_texts.h"
#include "rig/drawn_parts.h"
#include "rig/driver.h"
#include "rig/rig.h"

namespace rig {

class ProgramTest : public ::testing::Test {
protected:
    explicit ProgramTest(const wchar_t* logTag) : log(NewLogPath(logTag)), logEnv(L"TOLVARO_RIG_LOG", log) {}

    // A window that opens under the pointer hears of it (and the main window
    // shows a help text).
    void SetUp() override { ASSERT_TRUE(MovePointerAway()); }

    // The next message box, which carries the application title like every one.
    std::optional<MessageBoxView> NextBox(DWORD timeoutMs = 20000) {
        auto box = run.WaitForMessageBox(timeoutMs);
        if (box) {
            EXPECT_EQ(box->title, pinned::kApplicationTitle);
        }
        return box;
    }
    std::vector<Record> Starts() const { return RecordsOf(log, L"start"); }

    static HWND Control(HWND top, int id) { return TolvaroRun::Descendant(top, id); }
    // A control's text, or what a label drawn with no window of its own shows.
    static std::wstring Text(HWND top, int id) {
        if (const HWND control = Control(top, id)) return TolvaroRun::TextOf(control);
        const auto label = FindDrawnLabel(top, id);
        return label ? label->name : std::wstring();
    }
    static std::wstring Text(HWND window) { return TolvaroRun::TextOf(window); }
    static bool CaptionBecomes(HWND window, const std::wstring& caption) {
        return TolvaroRun::WaitForText(window, caption);
    }

    std::wstring log;
    ScopedEnv logEnv;
    TolvaroRun run;
};

}  // namespace rig
