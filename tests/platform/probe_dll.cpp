// Stands for a DLL planted beside the program under a name Windows also has.
// Each process that loads it appends "load <its path>" to the log that
// TOLVARO_RIG_LOG names, so a test sees a load that brought no error.
#include "rig/rig_log.h"

extern "C" __declspec(dllexport) int TolvaroProbe() { return 42; }

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) {
        wchar_t log[MAX_PATH] = L"", path[MAX_PATH] = L"";
        const DWORD length = ::GetEnvironmentVariableW(L"TOLVARO_RIG_LOG", log, MAX_PATH);
        ::GetModuleFileNameW(self, path, MAX_PATH);
        if (length > 0 && length < MAX_PATH) rig::AppendRecord(log, {L"load", path});
    }
    return TRUE;
}
