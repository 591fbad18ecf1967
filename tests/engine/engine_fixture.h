#pragma once
// Shared fixture of the engine's tests under Wine.
#include <gtest/gtest.h>

#include "engine/programmes.h"
#include "platform/win32/system_win32.h"
#include "platform/win32/unique_handle.h"
#include "rig/rig.h"

namespace tolvaro::engine {

class RecordingStatus final : public IStatusLine {
public:
    std::vector<std::wstring> texts;
    void SetSubCaption(std::wstring_view text) override { texts.emplace_back(text); }
};

// Answers the question of a failed snapshot, and notes when and why it was asked.
class RecordingConsent final : public ISnapshotConsent {
public:
    bool answer = false;
    std::vector<std::wstring> asked;
    unsigned long long askedAt = 0;
    bool ResetWithoutSnapshot(const std::wstring& why) override {
        asked.push_back(why);
        askedAt = rig::Now();
        return answer;
    }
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
    std::wstring Snapshot() const { return folder + L"\\GlobalSettings.txt"; }
    // Opens an inheritable handle of the test's on "inheritable.txt"; what TOLVARO_FAKE_INHERIT
    // is to hold, so that the fakes say whether it came along.
    std::wstring OpenInheritable(win32::UniqueHandle& file) const {
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        file.reset(::CreateFileW((folder + L"\\inheritable.txt").c_str(), GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inheritable, CREATE_ALWAYS, 0,
                                 nullptr));
        return std::to_wstring(reinterpret_cast<UINT_PTR>(file.get())) + L" inheritable.txt";
    }
};

}  // namespace tolvaro::engine
