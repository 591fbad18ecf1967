#pragma once
// Windows' own DLLs that only a command needs (the shell, COM, OLE
// automation) are loaded when first called, not when the program starts:
// the main window then opens without paying for them.
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>
#include <shellapi.h>

#include "platform/win32/unique_handle.h"

namespace tolvaro::win32 {

// One DLL from the system folder, never from the program's or the current folder.
class SystemLibrary {
public:
    explicit SystemLibrary(const wchar_t* fileName);

    bool Loaded() const { return static_cast<bool>(module_); }
    // The export, or null when the DLL or the export is missing.
    template <typename Function>
    Function Find(const char* name) const {
        return module_ ? reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module_.get(), name)))
                       : nullptr;
    }

private:
    UniqueModule module_;
};

// The calls, as Windows declares them. A missing DLL or export reads as the
// call's failure (ERROR_PROC_NOT_FOUND, E_NOTIMPL, null, FALSE).
namespace deferred {
BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info);
HINSTANCE ShellExecuteW(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, INT show);
HRESULT SHGetFolderPathW(HWND owner, int folder, HANDLE token, DWORD flags, LPWSTR path);
BOOL IsUserAnAdmin();
HRESULT CoInitializeEx(void* reserved, DWORD model);
void CoUninitialize();
HRESULT CLSIDFromProgID(LPCOLESTR progId, LPCLSID id);
HRESULT CoCreateInstance(REFCLSID id, IUnknown* outer, DWORD context, REFIID iid, void** object);
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
HRESULT VariantClear(VARIANTARG* value);
HRESULT VarDateFromStr(const OLECHAR* text, LCID locale, ULONG flags, DATE* date);
INT VariantTimeToSystemTime(DOUBLE time, SYSTEMTIME* systemTime);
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
