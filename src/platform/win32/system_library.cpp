#include "platform/win32/system_library.h"

#include <string>

#include "platform/win32/debug_log.h"

namespace tolvaro::win32 {

namespace {

using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);

// Looked up, not imported: Vista and an un-updated Windows 7 lack it.
SetDefaultDllDirectoriesFn FindSetDefaultDllDirectories() {
    return ImportedDllExport<SetDefaultDllDirectoriesFn>(L"kernel32.dll", "SetDefaultDllDirectories");
}

// What one of Windows' folder calls writes; empty when it fails or the folder does not fit.
std::wstring ReadFolder(UINT(WINAPI* read)(LPWSTR, UINT)) {
    wchar_t buffer[MAX_PATH];
    const UINT length = read(buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    return std::wstring(buffer, length);
}

// Whether the program's activation context redirects this name to the
// side-by-side store, so that a load by name never searches a folder.
bool RedirectedSideBySide(const wchar_t* fileName) {
    // Only the yes or no counts, and the section data is dropped. The lookup needs cbSize set, and
    // with flags 0 it returns no context handle that would have to be released.
    ACTCTX_SECTION_KEYED_DATA data{};
    data.cbSize = sizeof data;
    return ::FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, fileName, &data) !=
           FALSE;
}

}  // namespace

std::wstring SystemFolder() { return ReadFolder(::GetSystemDirectoryW); }

std::wstring WindowsFolder() { return ReadFolder(::GetSystemWindowsDirectoryW); }

void RestrictDllSearchToSystemFolder() {
    // The setting holds for the whole process. If it fails, that is logged and start-up goes on.
    if (const auto setDefault = FindSetDefaultDllDirectories()) {
        TOLVARO_LOG_IF_FALSE(setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32));
    } else {
        TOLVARO_LOG_IF_FALSE(::SetDllDirectoryW(L""));
    }
}

void RestrictImageLoads() {
    // Declared by the headers only for Windows 8 on.
    using SetPolicyFn = BOOL(WINAPI*)(PROCESS_MITIGATION_POLICY, PVOID, SIZE_T);
    const auto setPolicy = ImportedDllExport<SetPolicyFn>(L"kernel32.dll", "SetProcessMitigationPolicy");
    if (!setPolicy) return;
    PROCESS_MITIGATION_IMAGE_LOAD_POLICY policy{};
    policy.NoRemoteImages = 1;
    policy.NoLowMandatoryLabelImages = 1;
    policy.PreferSystem32Images = 1;
    // Windows 8 and 8.1 have the call but not this policy: their refusal is only traced.
    TOLVARO_LOG_IF_FALSE(setPolicy(ProcessImageLoadPolicy, &policy, sizeof policy));
}

// The flags came with SetDefaultDllDirectories (KB2533623).
bool SearchFlagsSupported() { return FindSetDefaultDllDirectories() != nullptr; }

namespace detail {

HMODULE LoadSystemDll(const wchar_t* fileName, bool searchFlags) {
    // By name, the side-by-side redirection still applies; then only the system folder is searched.
    if (searchFlags) return ::LoadLibraryExW(fileName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (RedirectedSideBySide(fileName)) return ::LoadLibraryExW(fileName, nullptr, 0);
    // Without the flags, the full path: the DLL's own imports of known DLLs
    // are known, and the rest follow the restricted default search.
    const std::wstring folder = SystemFolder();
    if (folder.empty()) {
        ::SetLastError(ERROR_PATH_NOT_FOUND);
        return nullptr;
    }
    return ::LoadLibraryExW((folder + L"\\" + fileName).c_str(), nullptr, 0);
}

}  // namespace detail

SystemLibrary::SystemLibrary(const wchar_t* fileName) {
    // A failed load does not throw; the object stays without a module.
    module_.reset(detail::LoadSystemDll(fileName, SearchFlagsSupported()));
    if (!module_) {
        // Every call into it then reads as failed: the cause is here.
        const DWORD error = ::GetLastError();
        // The error was saved before this text is built, since an allocation may overwrite the
        // thread's last error.
        TOLVARO_LOG_ERROR(std::wstring(L"LoadLibraryExW ") + fileName, error);
    }
}

namespace {

// Loaded on first use and kept for the life of the process.
const SystemLibrary& Shell32() {
    // Built on the first call. A failed load is kept as well, so it is logged once and not tried
    // again. The four accessors below work the same way.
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
const SystemLibrary& Version() {
    static const SystemLibrary library(L"version.dll");
    return library;
}
const SystemLibrary& Oleacc() {
    static const SystemLibrary library(L"oleacc.dll");
    return library;
}

}  // namespace

namespace deferred {

BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info) {
    using Fn = BOOL(WINAPI*)(SHELLEXECUTEINFOW*);
    static const Fn call = Shell32().Find<Fn>("ShellExecuteExW");
    return CallOrNotFound(call, FALSE, info);
}

HRESULT SHGetFolderPathW(HWND owner, int folder, HANDLE token, DWORD flags, LPWSTR path) {
    using Fn = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);
    static const Fn call = Shell32().Find<Fn>("SHGetFolderPathW");
    // On E_NOTIMPL the path buffer is left unwritten, so the result must be checked before the
    // buffer is read.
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
    // COM wants one CoUninitialize for each successful CoInitializeEx; this failure owes none.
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
        // CoCreateInstance itself nulls the output on failure, and a caller may test the pointer
        // instead of the result.
        if (object) *object = nullptr;
        return E_NOTIMPL;
    }
    return call(id, outer, context, iid, object);
}

HRESULT CoDisconnectObject(IUnknown* object, DWORD reserved) {
    using Fn = HRESULT(WINAPI*)(IUnknown*, DWORD);
    static const Fn call = Ole32().Find<Fn>("CoDisconnectObject");
    return call ? call(object, reserved) : E_NOTIMPL;
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
    using Fn = BSTR(WINAPI*)(const OLECHAR*, UINT);
    static const Fn call = OleAut32().Find<Fn>("SysAllocStringLen");
    // Null is also what the real function returns when memory runs out.
    return call ? call(text, length) : nullptr;
}

HRESULT VariantClear(VARIANTARG* value) {
    using Fn = HRESULT(WINAPI*)(VARIANTARG*);
    static const Fn call = OleAut32().Find<Fn>("VariantClear");
    // On E_NOTIMPL the variant keeps what it held.
    return call ? call(value) : E_NOTIMPL;
}

BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* buffer, PUINT length) {
    using Fn = BOOL(WINAPI*)(LPCVOID, LPCWSTR, LPVOID*, PUINT);
    static const Fn call = Version().Find<Fn>("VerQueryValueW");
    return CallOrNotFound(call, FALSE, block, subBlock, buffer, length);
}

HRESULT CreateStdAccessibleObject(HWND window, LONG objectId, REFIID iid, void** object) {
    using Fn = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
    static const Fn call = Oleacc().Find<Fn>("CreateStdAccessibleObject");
    if (!call) {
        // As in CoCreateInstance, no stale pointer is left for the caller to use or release.
        if (object) *object = nullptr;
        return E_NOTIMPL;
    }
    return call(window, objectId, iid, object);
}

LRESULT LresultFromObject(REFIID iid, WPARAM wParam, IUnknown* object) {
    using Fn = LRESULT(WINAPI*)(REFIID, WPARAM, IUnknown*);
    static const Fn call = Oleacc().Find<Fn>("LresultFromObject");
    // Its own failures are HRESULTs as well.
    return call ? call(iid, wParam, object) : static_cast<LRESULT>(E_NOTIMPL);
}

}  // namespace deferred
}  // namespace tolvaro::win32
