#pragma once
#include <cstdint>
#include <string>

#include "engine/host.h"
#include "engine/progress.h"
#include "engine/run_report.h"
#include "engine/snapshot.h"
#include "platform/system.h"

namespace tolvaro::engine {

inline constexpr std::uint32_t kServicePauseMs = 500;
// Bound of the wait for "ipconfig /all"; the resets must not start before it has written.
inline constexpr std::uint32_t kSnapshotTimeoutMs = 30000;

// Everything a programme reaches outside itself.
struct EngineContext {
    IProcessRunner& processes;
    IServiceManager& services;
    IPauseHost& pause;
    IShellLauncher& shell;
    IStatusLine& status;
    std::wstring programFolder;
    std::wstring systemFolder;  // where ipconfig for the snapshot and the editor live, and where
                                // every tool runs; empty when unknown
    std::wstring toolFolder;    // where the network tools are taken from; empty when unknown
    std::uint32_t snapshotTimeoutMs = kSnapshotTimeoutMs;
    IProgressObserver* progress = nullptr;  // told each programme's steps, when there is one
};

void PauseWithEvents(IPauseHost& host, std::uint32_t milliseconds);

// Tool folder, "\", the entry's first word, ".exe": never the search order. The
// empty text without a tool folder, which would otherwise name the current drive's root.
std::wstring ToolApplicationName(const std::wstring& toolFolder, const std::wstring& entry);

StepOutcome RunAndWait(EngineContext& ctx, const std::wstring& commandLine);
StepOutcome StopServiceByName(EngineContext& ctx, const std::wstring& serviceName);
StepOutcome StartServiceByName(EngineContext& ctx, const std::wstring& serviceName);
// Writes "ipconfig /all" into GlobalSettings.txt and opens it in the editor when written.
SnapshotCheck SaveSettingsSnapshot(EngineContext& ctx);

// Asks first when the snapshot failed; on No it ends before the first reset.
RunReport RunResetCommands(EngineContext& ctx, ISnapshotConsent& consent);
RunReport RestartNetworkServices(EngineContext& ctx);
RunReport RunFullReset(EngineContext& ctx, ILogOffOffer& logOff);

}  // namespace tolvaro::engine
