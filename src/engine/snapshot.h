#pragma once
// Whether the settings snapshot holds the current settings, decided before
// anything is reset: without it the old settings could not be read again.
#include <memory>
#include <string>

#include "engine/run_report.h"
#include "platform/system.h"

namespace tolvaro::engine {

struct SnapshotCheck {
    StepOutcome step;      // for the run's report
    std::wstring failure;  // why the settings were not saved, for the user; empty when they were
    std::shared_ptr<INameHold> hold;  // the file, held for reading only, while the check lives
    std::wstring notShown;            // the file's path, when the editor could not be started on it
};

// Sound only when the file was made anew, and ipconfig started, ended in time
// with exit code 0 and wrote something into it.
SnapshotCheck CheckSnapshot(const ToolOutputRun& run);

}  // namespace tolvaro::engine
