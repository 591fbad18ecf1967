// The engine against the real Win32 calls, with the rig's fake tools and test service.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/lists.h"
#include "engine/programmes.h"
#include "platform/win32/system_win32.h"
#include "rig/rig.h"

namespace tolvaro::engine {
namespace {

class RecordingStatus final : public IStatusLine {
public:
    std::vector<std::wstring> texts;
    void SetSubCaption(std::wstring_view text) override { texts.emplace_back(text); }
};

class EngineOnWine : public ::testing::Test {
protected:
    std::wstring log = rig::NewLogPath(L"engine");
    rig::ScopedEnv logEnv{L"TOLVARO_RIG_LOG", log};
    win32::ProcessRunner processes;
    win32::ServiceManager services;
    win32::PauseHost pause;
    win32::ShellLauncher shell{nullptr};
    RecordingStatus status;
    std::wstring folder = rig::NewFolder(L"prog dir");

    EngineContext Context() {
        return {processes, services, pause, shell, status, folder, win32::SystemFolder(), win32::ToolFolder()};
    }
};

TEST_F(EngineOnWine, RunsTheToolHiddenWaitsForItAndReportsItsExitCode) {
    rig::ScopedEnv sleep{L"TOLVARO_FAKE_SLEEP_MS", L"200"};
    rig::ScopedEnv fail{L"TOLVARO_FAKE_FAIL", L"winsock"};
    auto ctx = Context();
    const auto ok = RunAndWait(ctx, L"netsh winhttp reset");
    const auto failed = RunAndWait(ctx, L"netsh winsock reset");
    EXPECT_EQ(ok.result, StepResult::Done);
    EXPECT_EQ(failed.result, StepResult::ExitCode);
    EXPECT_EQ(failed.code, 7u);

    const auto starts = rig::RecordsOf(log, L"start");
    const auto ends = rig::RecordsOf(log, L"end");
    ASSERT_EQ(starts.size(), 2u);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(starts[0][1], L"netsh");
    EXPECT_EQ(starts[0][2], L"hidden");
    EXPECT_EQ(starts[0][4], L"netsh winhttp reset");
    // Waited: the second started only after the first had ended.
    EXPECT_GE(starts[1].time, ends[0].time);
}

TEST_F(EngineOnWine, AnAbsentToolIsReportedAsMissingAndTheNextOneRunsAtOnce) {
    auto ctx = Context();
    const auto missing = RunAndWait(ctx, L"proxycfg -d");
    EXPECT_EQ(missing.result, StepResult::ToolMissing);
    EXPECT_FALSE(IsFailure(missing.result));
    EXPECT_EQ(RunAndWait(ctx, L"netsh rpc reset").result, StepResult::Done);
    EXPECT_EQ(rig::RecordsOf(log, L"start").size(), 1u);
}

}  // namespace
}  // namespace tolvaro::engine
