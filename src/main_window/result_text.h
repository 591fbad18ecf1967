#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/run_report.h"

namespace tolvaro::main_window {

// How many failed steps the result message names before it sums up the rest.
inline constexpr std::size_t kFailuresNamed = 5;

// The message shown after a programme: the command's own message, and below
// it an account of the steps that failed, so that a run Windows refused does
// not read as done. Steps that do not apply to this Windows (a tool or service
// it does not have) are counted apart and alone add nothing, unless no step
// could run at all: then the message says so, and that nothing was changed.
// Both counts are of all the programme's steps. Where a Winsock or IP reset ran
// without error, a line says that Windows completes it only when it restarts.
// A run the user stopped before the first reset has kResetStopped alone.
std::wstring ResultMessage(std::wstring_view doneMessage, const engine::RunReport& report, bool elevated);

// Asked before the first reset when the current settings could not be saved; why: from the snapshot's check.
std::wstring SnapshotQuestion(std::wstring_view why);

// No to that question: the message (a report) and the status line.
inline constexpr std::wstring_view kResetStopped =
    L"Reset stopped before it began: the current network settings could not be saved. Nothing was changed.";
inline constexpr std::wstring_view kResetStoppedStatus = L"STATUS : Reset stopped, nothing was changed";

// One step as the message names it: "netsh winsock reset", "stop Netman".
std::wstring StepLabel(const engine::StepOutcome& step);

}  // namespace tolvaro::main_window
