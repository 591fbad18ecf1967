#pragma once
// How far the running programme has come, for a display beside the status
// line (the taskbar button). A programme started during another's pause
// shows its own steps; when it ends, the outer one's show again.
#include <cstddef>
#include <vector>

#include "engine/run_report.h"

namespace tolvaro::engine {

// Told by each programme: its steps once its lists are built, each step as it ends, and its end.
class IProgressObserver {
public:
    virtual ~IProgressObserver() = default;
    virtual void ProgrammeStarted(std::size_t totalSteps) = 0;
    virtual void StepEnded(const StepOutcome& step) = 0;
    // A step that ended earlier, found failed when looked at once more before the programme's end.
    virtual void StepRevised(const StepOutcome& step) = 0;
    virtual void ProgrammeEnded() = 0;
};

enum class ProgressState { None, Normal, Error };

struct ProgressView {
    ProgressState state = ProgressState::None;
    std::size_t done = 0;
    std::size_t total = 0;
    bool operator==(const ProgressView&) const = default;
};

class IProgressDisplay {
public:
    virtual ~IProgressDisplay() = default;
    virtual void ShowProgress(const ProgressView& view) = 0;
};

// The steps done of each running programme, innermost last, shown as they change.
class ProgressAccount final : public IProgressObserver {
public:
    explicit ProgressAccount(IProgressDisplay& display) : display_(display) {}

    void ProgrammeStarted(std::size_t totalSteps) override;
    // From the first failed step on, the programme shows the error state.
    void StepEnded(const StepOutcome& step) override;
    void StepRevised(const StepOutcome& step) override;
    void ProgrammeEnded() override;
    ProgressView Current() const;

private:
    struct Programme {
        std::size_t total = 0;
        std::size_t done = 0;
        bool failed = false;
    };
    void Show() { display_.ShowProgress(Current()); }

    IProgressDisplay& display_;
    std::vector<Programme> running_;
};

}  // namespace tolvaro::engine
