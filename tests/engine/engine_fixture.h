#pragma once
// Shared fixture of the engine's tests under Wine.
#include <gtest/gtest.h>

#include "engine/programmes.h"
#include "platform/win32/system_win32.h"
#include "rig/rig.h"

namespace tolvaro::engine {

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
    std::vector<rig::Record> Starts() const { return rig::RecordsOf(log, L"start"); }
};

}  // namespace tolvaro::engine
