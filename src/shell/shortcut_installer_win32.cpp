#include "shell/shortcut_installer.h"

#include <windows.h>
#include <oleauto.h>
#include <shlobj.h>

#include <span>

#include "platform/win32/product_identity_win32.h"
#include "platform/win32/system_library.h"
#include "platform/win32/unique_handle.h"

namespace tolvaro::shell {
namespace {

class Variant {
public:
    Variant() : v_{} { v_.vt = VT_EMPTY; }
    explicit Variant(const std::wstring& text) : Variant() {
        v_.vt = VT_BSTR;
        v_.bstrVal = win32::deferred::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    }
    explicit Variant(int number) : Variant() {
        v_.vt = VT_I4;
        v_.lVal = number;
    }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    ~Variant() { win32::deferred::VariantClear(&v_); }

    VARIANT* get() { return &v_; }
    // Hands an object result over to its owner.
    void MoveObjectTo(win32::ComPtr<IDispatch>& owner) {
        if (v_.vt != VT_DISPATCH || !v_.pdispVal) return;
        *owner.put() = v_.pdispVal;
        v_.vt = VT_EMPTY;
        v_.pdispVal = nullptr;
    }

private:
    VARIANT v_;
};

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

void SetProperty(IDispatch* object, const wchar_t* name, Variant value) {
    CallByName(object, name, DISPATCH_PROPERTYPUT, std::span<VARIANT>(value.get(), 1));
}

win32::ComPtr<IDispatch> CreateObjectByName(const wchar_t* progId) {
    win32::ComPtr<IDispatch> object;
    CLSID id;
    if (SUCCEEDED(win32::deferred::CLSIDFromProgID(progId, &id)))
        win32::deferred::CoCreateInstance(id, nullptr, CLSCTX_SERVER, IID_IDispatch,
                                          reinterpret_cast<void**>(object.put()));
    return object;
}

}  // namespace

std::wstring GetSpecialFolder(int folderId) {
    wchar_t buffer[MAX_PATH] = {};
    if (win32::deferred::SHGetFolderPathW(nullptr, folderId, nullptr, SHGFP_TYPE_CURRENT, buffer) != S_OK) return {};
    return WithoutTrailingBackslash(buffer);
}

void EnsureFolder(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    // A file of that name stays; an existing folder just refuses to be made again.
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
    ::CreateDirectoryW((path + L"\\").c_str(), nullptr);
}

void CreateProgramShortcut(const std::wstring& folder) {
    const ShortcutPlan plan = DescribeShortcut(folder, win32::CurrentProduct());
    // Declared first so that both objects are released before the apartment closes.
    win32::ComApartment apartment;
    win32::ComPtr<IDispatch> shell = CreateObjectByName(L"WScript.Shell");
    win32::ComPtr<IDispatch> shortcut;
    {
        Variant file(plan.file);
        Variant result;
        CallByName(shell.get(), L"CreateShortcut", DISPATCH_METHOD, std::span<VARIANT>(file.get(), 1),
                   result.get());
        result.MoveObjectTo(shortcut);
    }
    SetProperty(shortcut.get(), L"IconLocation", Variant(plan.iconLocation));
    SetProperty(shortcut.get(), L"Targetpath", Variant(plan.target));
    SetProperty(shortcut.get(), L"WindowStyle", Variant(plan.windowStyle));
    SetProperty(shortcut.get(), L"Description", Variant(plan.description));
    SetProperty(shortcut.get(), L"WorkingDirectory", Variant(plan.workingFolder));
    CallByName(shortcut.get(), L"Save", DISPATCH_METHOD, {});
}

void InstallStartMenuShortcut() {
    const auto place = StartMenuPlaceFor(GetSpecialFolder(CSIDL_PROGRAMS), win32::CurrentProduct().legalTrademarks);
    if (!place) return;
    for (const auto& folder : place->foldersToEnsure) EnsureFolder(folder);
    CreateProgramShortcut(place->shortcutFolder);
}

void InstallDesktopShortcut() {
    const std::wstring desktop = GetSpecialFolder(CSIDL_DESKTOPDIRECTORY);
    if (desktop.empty()) return;  // the shortcut would land in the root of the current drive
    CreateProgramShortcut(desktop);
}

}  // namespace tolvaro::shell
