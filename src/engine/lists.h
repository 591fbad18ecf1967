#pragma once
#include <string>
#include <vector>

namespace tolvaro::engine {

using EntryList = std::vector<std::wstring>;

// Each list is built afresh for every run; entries may repeat on purpose.
EntryList BuildResetCommandList(const std::wstring& programFolder);
EntryList BuildFullCommandList(const std::wstring& programFolder);
EntryList BuildRestartServiceList();
EntryList BuildFullServiceList();

// The log file a composed entry has netsh write (its quoted last word); empty for any other entry.
std::wstring LogFileOf(const std::wstring& entry);

// The resets that Windows completes only when it restarts, as netsh itself says.
enum class ResetAtRestart { None, Winsock, Ip };
ResetAtRestart CompletedAtRestart(const std::wstring& entry);

}  // namespace tolvaro::engine
