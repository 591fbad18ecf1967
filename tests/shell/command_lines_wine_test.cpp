// Command lines made at random through the real Tolvaro.exe: each opens the
// main window or, for the two shortcut switches, ends at once; none crashes.
// Each switch's own effect is tested apart; the windows of "/matz" and
// "/about" have tests of their own, so those two are left out here. It runs
// alone (RUN_SERIAL): its windows come to the front, and it writes both shortcuts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "command_line_maker.h"
#include "rig/driver.h"
#include "rig/rig.h"

namespace tolvaro::shell {
namespace {

bool EndsWithoutAWindow(rig::TolvaroRun& run) {
    for (int waited = 0; waited < 20000; waited += 50) {
        if (run.AnyVisibleWindow()) return false;
        if (run.WaitForExit(50)) return true;
    }
    return false;
}

TEST(GeneratedCommandLines, EachOpensTheMainWindowOrForAShortcutSwitchEnds) {
    // Windows takes command lines of up to 32767 characters.
    CommandLineMaker maker(20261219, 8000);
    // A Wine process takes two seconds to end after its last window: the closed
    // ones end side by side while the next ones start. A shortcut switch is let
    // end before the next start, as two would write the same file.
    std::vector<std::pair<std::unique_ptr<rig::TolvaroRun>, std::string>> closing;
    for (int tried = 0; tried < 36;) {
        const auto made = maker.Next();
        if (made.action == StartAction::Credits || made.action == StartAction::About) continue;
        ++tried;
        std::string shown = rig::ToUtf8(made.line.substr(0, 80));
        auto run = std::make_unique<rig::TolvaroRun>();
        ASSERT_TRUE(run->Start(TOLVARO_EXE_PATH, made.line)) << shown;
        if (made.action == StartAction::MainWindow) {
            const HWND main = run->WaitForMainWindow();
            ASSERT_TRUE(main) << "no main window for [" << shown << "]";
            ::PostMessageW(main, WM_CLOSE, 0, 0);
            closing.emplace_back(std::move(run), std::move(shown));
        } else {
            EXPECT_TRUE(EndsWithoutAWindow(*run)) << shown;
            EXPECT_EQ(run->ExitCode(), 0u) << shown;
        }
    }
    for (auto& [run, shown] : closing) {
        ASSERT_TRUE(run->WaitForExit(10000)) << shown;
        EXPECT_EQ(run->ExitCode(), 0u) << shown;
    }
}

}  // namespace
}  // namespace tolvaro::shell
