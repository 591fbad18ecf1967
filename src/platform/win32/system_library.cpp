#include "platform/win32/system_library.h"

#include <string>

#include "platform/win32/debug_log.h"

namespace tolvaro::win32 {

SystemLibrary::SystemLibrary(const wchar_t* fileName) {
    wchar_t folder[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    const std::wstring path = std::wstring(folder, length) + L"\\" + fileName;
    module_.reset(::LoadLibraryExW(path.c_str(), nullptr, 0));
    if (!module_) {
        // Every call into it then reads as failed: the cause is here.
        const DWORD error = ::GetLastError();
        TOLVARO_LOG_ERROR(L"LoadLibraryExW " + path, error);
    }
}

namespace {

// Loaded on first use and kept for the life of the process.
const SystemLibrary& Shell32() {
    static const SystemLibrary library(L"shell32.dll");
    return library;
}
const SystemLibrary& Ole32() {
    static const SystemLibrary library(L"ole32.dll");
    return library;
}
const SystemLibrary& OleAut32() {
    static const SystemLibrary library(L"oleaut32.dll");
    return library;
}

}  // namespace

namespace deferred {

BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info) {
    using Fn = BOOL(WINAPI*)(SHELLEXECUTEINFOW*);
    static const Fn call = Shell32().Find<Fn>("ShellExecuteExW");
    if (!call) {
        ::SetLastError(ERROR_PROC_NOT_FOUND);
        return FALSE;
    }
    return call(info);
}

HINSTANCE ShellExecuteW(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, INT show) {
    using Fn = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
    static const Fn call = Shell32().Find<Fn>("ShellExecuteW");
    if (!call) return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(SE_ERR_NOASSOC));
    return call(owner, verb, file, parameters, directory, show);
}

HRESULT SHGetFolderPathW(HWND owner, int folder, HANDLE token, DWORD flags, LPWSTR path) {
    using Fn = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);
    static const Fn call = Shell32().Find<Fn>("SHGetFolderPathW");
    return call ? call(owner, folder, token, flags, path) : E_NOTIMPL;
}

BOOL IsUserAnAdmin() {
    using Fn = BOOL(WINAPI*)();
    static const Fn call = Shell32().Find<Fn>("IsUserAnAdmin");
    return call ? call() : FALSE;
}

HRESULT CoInitializeEx(void* reserved, DWORD model) {
    using Fn = HRESULT(WINAPI*)(void*, DWORD);
    static const Fn call = Ole32().Find<Fn>("CoInitializeEx");
    return call ? call(reserved, model) : E_NOTIMPL;
}

void CoUninitialize() {
    using Fn = void(WINAPI*)();
    static const Fn call = Ole32().Find<Fn>("CoUninitialize");
    if (call) call();
}

HRESULT CLSIDFromProgID(LPCOLESTR progId, LPCLSID id) {
    using Fn = HRESULT(WINAPI*)(LPCOLESTR, LPCLSID);
    static const Fn call = Ole32().Find<Fn>("CLSIDFromProgID");
    return call ? call(progId, id) : E_NOTIMPL;
}

HRESULT CoCreateInstance(REFCLSID id, IUnknown* outer, DWORD context, REFIID iid, void** object) {
    using Fn = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);
    static const Fn call = Ole32().Find<Fn>("CoCreateInstance");
    if (!call) {
        if (object) *object = nullptr;
        return E_NOTIMPL;
    }
    return call(id, outer, context, iid, object);
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
    using Fn = BSTR(WINAPI*)(const OLECHAR*, UINT);
    static const Fn call = OleAut32().Find<Fn>("SysAllocStringLen");
    return call ? call(text, length) : nullptr;
}

HRESULT VariantClear(VARIANTARG* value) {
    using Fn = HRESULT(WINAPI*)(VARIANTARG*);
    static const Fn call = OleAut32().Find<Fn>("VariantClear");
    return call ? call(value) : E_NOTIMPL;
}

HRESULT VarDateFromStr(const OLECHAR* text, LCID locale, ULONG flags, DATE* date) {
    using Fn = HRESULT(WINAPI*)(const OLECHAR*, LCID, ULONG, DATE*);
    static const Fn call = OleAut32().Find<Fn>("VarDateFromStr");
    return call ? call(text, locale, flags, date) : E_NOTIMPL;
}

INT VariantTimeToSystemTime(DOUBLE time, SYSTEMTIME* systemTime) {
    using Fn = INT(WINAPI*)(DOUBLE, SYSTEMTIME*);
    static const Fn call = OleAut32().Find<Fn>("VariantTimeToSystemTime");
    return call ? call(time, systemTime) : FALSE;
}

}  // namespace deferred
}  // namespace tolvaro::win32
