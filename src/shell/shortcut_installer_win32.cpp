#include "shell/shortcut_installer.h"

#include <windows.h>
#include <oleauto.h>
#include <shlobj.h>

#include <span>

#include "platform/win32/debug_log.h"
#include "platform/win32/file_system.h"
#include "platform/win32/product_identity_win32.h"
#include "platform/win32/system_library.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/variant.h"

namespace tolvaro::shell {
namespace {

using win32::Variant;

// Late-bound call by name, as a script would make it.
HRESULT CallByName(IDispatch* object, const wchar_t* name, WORD kind, std::span<VARIANT> arguments,
                   VARIANT* result = nullptr) {
    if (!object) return E_POINTER;
    DISPID member = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    const HRESULT found = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member);
    if (FAILED(found)) return found;
    DISPID propertyPut = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
    if (kind == DISPATCH_PROPERTYPUT) {
        parameters.rgdispidNamedArgs = &propertyPut;
        parameters.cNamedArgs = 1;
    }
    return object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, result, nullptr, nullptr);
}

HRESULT SetProperty(IDispatch* object, const wchar_t* name, Variant value) {
    return CallByName(object, name, DISPATCH_PROPERTYPUT, std::span<VARIANT>(value.get(), 1));
}

HRESULT CreateObjectByName(const wchar_t* progId, win32::ComPtr<IDispatch>& object) {
    CLSID id;
    const HRESULT found = TOLVARO_LOG_IF_FAILED(win32::deferred::CLSIDFromProgID(progId, &id));
    if (FAILED(found)) return found;
    return TOLVARO_LOG_IF_FAILED(win32::deferred::CoCreateInstance(id, nullptr, CLSCTX_SERVER, IID_IDispatch,
                                                                   reinterpret_cast<void**>(object.put())));
}

bool IsFolderPath(std::wstring path) {
    while (path.size() > 3 && path.back() == L'\\') path.pop_back();
    return win32::IsFolder(path);
}

}  // namespace

std::wstring GetSpecialFolder(int folderId) {
    wchar_t buffer[MAX_PATH] = {};
    const HRESULT found =
        TOLVARO_LOG_IF_FAILED(win32::deferred::SHGetFolderPathW(nullptr, folderId, nullptr, SHGFP_TYPE_CURRENT, buffer));
    if (found != S_OK) return {};
    return WithoutTrailingBackslash(buffer);
}

bool EnsureFolder(const std::wstring& path) {
    if (win32::IsPlainFile(path)) {
        TOLVARO_LOG_ERROR(L"EnsureFolder " + path + L" (a file of that name stays)", ERROR_ALREADY_EXISTS);
        return false;
    }
    const std::wstring folder = path + L"\\";
    if (::CreateDirectoryW(folder.c_str(), nullptr)) return true;
    const DWORD error = ::GetLastError();
    // An existing folder refuses to be made again, and so does a file of that name.
    if (error == ERROR_ALREADY_EXISTS && IsFolderPath(path)) return true;
    TOLVARO_LOG_ERROR(L"CreateDirectoryW " + folder, error);
    return false;
}

bool CreateProgramShortcut(const std::wstring& folder) {
    const ShortcutPlan plan = DescribeShortcut(folder, win32::CurrentProduct());
    // Declared first so that both objects are released before the apartment closes.
    win32::ComApartment apartment;
    win32::ComPtr<IDispatch> shell;
    win32::ComPtr<IDispatch> shortcut;
    bool written = SUCCEEDED(CreateObjectByName(L"WScript.Shell", shell));
    const auto step = [&written](HRESULT result) { written = SUCCEEDED(result) && written; };
    {
        Variant file(plan.file);
        Variant result;
        step(TOLVARO_LOG_IF_FAILED(CallByName(shell.get(), L"CreateShortcut", DISPATCH_METHOD,
                                              std::span<VARIANT>(file.get(), 1), result.get())));
        result.MoveObjectTo(shortcut);
    }
    step(TOLVARO_LOG_IF_FAILED(SetProperty(shortcut.get(), L"IconLocation", Variant(plan.iconLocation))));
    step(TOLVARO_LOG_IF_FAILED(SetProperty(shortcut.get(), L"Targetpath", Variant(plan.target))));
    step(TOLVARO_LOG_IF_FAILED(SetProperty(shortcut.get(), L"WindowStyle", Variant(plan.windowStyle))));
    step(TOLVARO_LOG_IF_FAILED(SetProperty(shortcut.get(), L"Description", Variant(plan.description))));
    step(TOLVARO_LOG_IF_FAILED(SetProperty(shortcut.get(), L"WorkingDirectory", Variant(plan.workingFolder))));
    step(TOLVARO_LOG_IF_FAILED(CallByName(shortcut.get(), L"Save", DISPATCH_METHOD, {})));
    return written;
}

bool InstallStartMenuShortcut() {
    const auto place = StartMenuPlaceFor(GetSpecialFolder(CSIDL_PROGRAMS), win32::CurrentProduct().legalTrademarks);
    if (!place) return false;
    bool made = true;
    for (const auto& folder : place->foldersToEnsure) made = EnsureFolder(folder) && made;
    return CreateProgramShortcut(place->shortcutFolder) && made;
}

bool InstallDesktopShortcut() {
    const std::wstring desktop = GetSpecialFolder(CSIDL_DESKTOPDIRECTORY);
    if (desktop.empty()) return false;  // the shortcut would land in the root of the current drive
    return CreateProgramShortcut(desktop);
}

}  // namespace tolvaro::shell
