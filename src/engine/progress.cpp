#include "engine/progress.h"

namespace tolvaro::engine {

void ProgressAccount::ProgrammeStarted(std::size_t totalSteps) {
    running_.push_back({totalSteps, 0, false});
    Show();
}

void ProgressAccount::StepEnded(const StepOutcome& step) {
    if (running_.empty()) return;
    Programme& current = running_.back();
    // Held at the total, so surplus steps cannot show more than all done.
    if (current.done < current.total) ++current.done;
    current.failed = current.failed || IsFailure(step.result);
    Show();
}

void ProgressAccount::StepRevised(const StepOutcome& step) {
    if (running_.empty() || !IsFailure(step.result)) return;
    running_.back().failed = true;
    Show();
}

void ProgressAccount::ProgrammeEnded() {
    if (running_.empty()) return;
    running_.pop_back();
    Show();
}

ProgressView ProgressAccount::Current() const {
    if (running_.empty()) return {};
    const Programme& current = running_.back();
    return {current.failed ? ProgressState::Error : ProgressState::Normal, current.done, current.total};
}

}  // namespace tolvaro::engine
