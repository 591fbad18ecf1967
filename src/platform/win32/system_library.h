#pragma once
// Windows' own DLLs that only a command needs (the shell, COM, OLE
// automation) are loaded when first called, not when the program starts:
// the main window then opens without paying for them.
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>
#include <shellapi.h>

namespace tolvaro::win32 {

// One DLL from the system folder, never from the program's or the current folder.
class SystemLibrary {
public:
    explicit SystemLibrary(const wchar_t* fileName);
    SystemLibrary(const SystemLibrary&) = delete;
    SystemLibrary& operator=(const SystemLibrary&) = delete;
    ~SystemLibrary();

    bool Loaded() const { return module_ != nullptr; }
    // The export, or null when the DLL or the export is missing.
    template <typename Function>
    Function Find(const char* name) const {
        return module_ ? reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module_, name)))
                       : nullptr;
    }

private:
    HMODULE module_ = nullptr;
};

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
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
HRESULT VariantClear(VARIANTARG* value);
}  // namespace deferred

}  // namespace tolvaro::win32
