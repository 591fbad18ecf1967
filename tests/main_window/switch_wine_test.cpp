// A real switch with blanks around it, as a shortcut may write it, still
// counts: no window opens and the program ends. RESOURCE_LOCK startmenu.
#include <gtest/gtest.h>

#include "tolvaro_fixture.h"

namespace tolvaro::main_window {
namespace {

using SwitchOnWine = TolvaroTest;

TEST_F(SwitchOnWine, BlanksAroundASwitchAreIgnored) {
    ASSERT_TRUE(run.Start(exe, Quoted() + L"   /link  "));
    bool windowSeen = false;
    for (int waited = 0; waited < 30000 && !run.WaitForExit(50); waited += 50)
        windowSeen = windowSeen || run.AnyVisibleWindow() != nullptr;
    ASSERT_TRUE(run.WaitForExit(0));
    EXPECT_FALSE(windowSeen);
    EXPECT_EQ(run.ExitCode(), 0u);
}

}  // namespace
}  // namespace tolvaro::main_window
