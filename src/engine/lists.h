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

}  // namespace tolvaro::engine
