#pragma once
// Windows' own DLLs beyond the known ones (which Windows always takes from
// its system folder) are not in the import table: the loader would look for
// them in the program's folder first, and this program runs elevated from
// folders such as Downloads that anything can write into. They are loaded
// here when first called, from the system folder, after the program's first
// constructor has narrowed the search for every later load; the shell, COM
// and OLE automation, which only a command needs, then also cost the main
// window nothing.
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>
#include <shellapi.h>

#include <string>

#include "platform/win32/unique_handle.h"

namespace tolvaro::win32 {

// An export of a module, or null when the module or the export is missing:
// how the calls that only newer Windows has are reached.
template <typename Function>
Function ExportOf(HMODULE module, const char* name) {
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name))) : nullptr;
}
// The same from a DLL the program imports, and so has loaded (kernel32, user32).
template <typename Function>
Function ImportedDllExport(const wchar_t* module, const char* name) {
    return ExportOf<Function>(::GetModuleHandleW(module), name);
}

std::wstring SystemFolder();
// The system's own Windows folder: for a program on a Remote Desktop host,
// GetWindowsDirectoryW may name the user's private one. Empty when unknown.
std::wstring WindowsFolder();

// First thing at start: every DLL loaded by name from now on, also by
// Windows' own DLLs, comes from the system folder only
// (SetDefaultDllDirectories, from Windows 8 and Windows 7 with KB2533623);
// where that is missing, at least the current folder is left out.
void RestrictDllSearchToSystemFolder();
// Right after: images are taken from the system folder before any other,
// and none from a remote share or with a low integrity label, where Windows
// has the policy (Windows 10 on; earlier ones refuse it, or lack the call).
void RestrictImageLoads();

// Whether LoadLibraryExW takes the LOAD_LIBRARY_SEARCH_* flags here.
bool SearchFlagsSupported();

// One DLL from the system folder, never from the program's or the current
// folder. With the search flags its own imports come from there too. A DLL
// that the program's manifest redirects (the common controls, version 6)
// comes from the side-by-side store the manifest names.
class SystemLibrary {
public:
    explicit SystemLibrary(const wchar_t* fileName);

    bool Loaded() const { return static_cast<bool>(module_); }
    // The export, or null when the DLL or the export is missing.
    template <typename Function>
    Function Find(const char* name) const {
        return ExportOf<Function>(module_.get(), name);
    }

private:
    UniqueModule module_;
};

namespace detail {
// The load itself, with or without the search flags (the test takes both ways).
HMODULE LoadSystemDll(const wchar_t* fileName, bool searchFlags);
}  // namespace detail

// Calls an export that was looked up; a missing one fails as Windows reports
// a missing export: `failed`, with ERROR_PROC_NOT_FOUND as the last error.
template <typename Function, typename Result, typename... Args>
Result CallOrNotFound(Function call, Result failed, Args... args) {
    if (!call) {
        ::SetLastError(ERROR_PROC_NOT_FOUND);
        return failed;
    }
    return call(args...);
}

// The calls, as Windows declares them. A missing DLL or export reads as the
// call's failure (ERROR_PROC_NOT_FOUND, E_NOTIMPL, null, FALSE).
namespace deferred {
BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info);
HRESULT SHGetFolderPathW(HWND owner, int folder, HANDLE token, DWORD flags, LPWSTR path);
BOOL IsUserAnAdmin();
HRESULT CoInitializeEx(void* reserved, DWORD model);
void CoUninitialize();
HRESULT CLSIDFromProgID(LPCOLESTR progId, LPCLSID id);
HRESULT CoCreateInstance(REFCLSID id, IUnknown* outer, DWORD context, REFIID iid, void** object);
HRESULT CoDisconnectObject(IUnknown* object, DWORD reserved);
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
HRESULT VariantClear(VARIANTARG* value);
BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* buffer, PUINT length);
// oleacc.dll: only a screen reader's first question loads it.
HRESULT CreateStdAccessibleObject(HWND window, LONG objectId, REFIID iid, void** object);
LRESULT LresultFromObject(REFIID iid, WPARAM wParam, IUnknown* object);
}  // namespace deferred

// Balances CoInitializeEx on this thread.
class ComApartment {
public:
    ComApartment() : ok_(SUCCEEDED(deferred::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() {
        if (ok_) deferred::CoUninitialize();
    }

private:
    bool ok_;
};

}  // namespace tolvaro::win32
