// An in-process server for the shell's taskbar list that records each call
// in the log TOLVARO_TASKBAR_LOG names, for the tests that register it in
// their prefix in place of the shell's own. As it is made, it loads
// tolvaro_probe.dll by name.
#include <windows.h>
#include <objbase.h>
#include <shobjidl.h>

#include <string>

#include "rig/rig_log.h"

namespace {

// An unset or empty variable gives an empty path. On success the call returns the length without
// the terminator, but for a value that does not fit it returns the size needed, so n at or above
// MAX_PATH means the buffer holds no usable path.
std::wstring LogPath() {
    wchar_t path[MAX_PATH];
    const DWORD n = ::GetEnvironmentVariableW(L"TOLVARO_TASKBAR_LOG", path, MAX_PATH);
    return n > 0 && n < MAX_PATH ? std::wstring(path, n) : std::wstring();
}

// The first field names the event; the tests pick out the fields after it by index.
void Record(std::initializer_list<std::wstring> fields) { rig::AppendRecord(LogPath(), fields); }

// The handle as a decimal number, the form in which the test writes its own main window's handle
// to compare the two as strings.
std::wstring Text(HWND hwnd) { return std::to_wstring(reinterpret_cast<UINT_PTR>(hwnd)); }

// The apartment of the calling thread: "sta", "mainsta", "mta", ...
std::wstring Apartment() {
    using Fn = HRESULT(WINAPI*)(int*, int*);
    const auto get = reinterpret_cast<Fn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"ole32.dll"), "CoGetApartmentType")));
    // The starting -1 matches no case below, so it would come out as "other".
    int type = -1, qualifier = 0;
    if (!get || FAILED(get(&type, &qualifier))) return L"unknown";
    // The numbers are the APTTYPE values. A process's first single-threaded apartment reports
    // itself as the main one, so the tests accept either "sta" or "mainsta" for the window's
    // thread.
    switch (type) {
        case 0: return L"sta";
        case 1: return L"mta";
        case 2: return L"na";
        case 3: return L"mainsta";
    }
    return L"other";
}

// Starts with one reference, held by its maker. Each taskbar method writes one record and reports
// success; only the two progress methods log their arguments as well.
class TaskbarList final : public ITaskbarList3 {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        // The four interfaces form one inheritance chain, so a single pointer serves them all.
        if (iid == IID_IUnknown || iid == IID_ITaskbarList || iid == IID_ITaskbarList2 || iid == IID_ITaskbarList3) {
            *object = static_cast<ITaskbarList3*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(::InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = ::InterlockedDecrement(&refs_);
        if (left == 0) {
            // Logged for the last reference only, so in the log it marks the end of a list, not
            // each Release call.
            Record({L"Release"});
            delete this;
        }
        // The local copy is returned because refs_ is gone once the object is deleted.
        return static_cast<ULONG>(left);
    }

    HRESULT STDMETHODCALLTYPE HrInit() override { return Called(L"HrInit"); }
    HRESULT STDMETHODCALLTYPE AddTab(HWND) override { return Called(L"AddTab"); }
    HRESULT STDMETHODCALLTYPE DeleteTab(HWND) override { return Called(L"DeleteTab"); }
    HRESULT STDMETHODCALLTYPE ActivateTab(HWND) override { return Called(L"ActivateTab"); }
    HRESULT STDMETHODCALLTYPE SetActiveAlt(HWND) override { return Called(L"SetActiveAlt"); }
    HRESULT STDMETHODCALLTYPE MarkFullscreenWindow(HWND, BOOL) override { return Called(L"MarkFullscreenWindow"); }
    HRESULT STDMETHODCALLTYPE SetProgressValue(HWND hwnd, ULONGLONG done, ULONGLONG total) override {
        // Step 3 of 40 is logged as the window, "3" and "40", which the test reads back as "value
        // 3 40".
        Record({L"SetProgressValue", Text(hwnd), std::to_wstring(done), std::to_wstring(total)});
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetProgressState(HWND hwnd, TBPFLAG flags) override {
        Record({L"SetProgressState", Text(hwnd), std::to_wstring(static_cast<int>(flags))});
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE RegisterTab(HWND, HWND) override { return Called(L"RegisterTab"); }
    HRESULT STDMETHODCALLTYPE UnregisterTab(HWND) override { return Called(L"UnregisterTab"); }
    HRESULT STDMETHODCALLTYPE SetTabOrder(HWND, HWND) override { return Called(L"SetTabOrder"); }
    HRESULT STDMETHODCALLTYPE SetTabActive(HWND, HWND, DWORD) override { return Called(L"SetTabActive"); }
    HRESULT STDMETHODCALLTYPE ThumbBarAddButtons(HWND, UINT, LPTHUMBBUTTON) override {
        return Called(L"ThumbBarAddButtons");
    }
    HRESULT STDMETHODCALLTYPE ThumbBarUpdateButtons(HWND, UINT, LPTHUMBBUTTON) override {
        return Called(L"ThumbBarUpdateButtons");
    }
    HRESULT STDMETHODCALLTYPE ThumbBarSetImageList(HWND, HIMAGELIST) override {
        return Called(L"ThumbBarSetImageList");
    }
    HRESULT STDMETHODCALLTYPE SetOverlayIcon(HWND, HICON, LPCWSTR) override { return Called(L"SetOverlayIcon"); }
    HRESULT STDMETHODCALLTYPE SetThumbnailTooltip(HWND, LPCWSTR) override { return Called(L"SetThumbnailTooltip"); }
    HRESULT STDMETHODCALLTYPE SetThumbnailClip(HWND, RECT*) override { return Called(L"SetThumbnailClip"); }

private:
    static HRESULT Called(const wchar_t* name) {
        Record({name});
        return S_OK;
    }
    LONG refs_ = 1;
};

// One static object serves every caller and is never deleted, so its reference counts are
// constants and QueryInterface need not add to them.
class Factory final : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *object = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        // Both describe the thread making the object; the test compares the id with that of the
        // window's thread.
        Record({L"created", Apartment(), std::to_wstring(::GetCurrentThreadId())});
        // A load by name from a DLL inside the program, as Windows' own DLLs
        // make them: the search the program set at its start decides what it
        // meets. The probe records its load, should it be found.
        if (HMODULE probe = ::LoadLibraryW(L"tolvaro_probe.dll")) ::FreeLibrary(probe);
        auto* list = new TaskbarList;
        const HRESULT result = list->QueryInterface(iid, object);
        // Drops the maker's reference. After a successful query the caller's remains; after a
        // refused one this deletes the list, logging "Release".
        list->Release();
        return result;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

Factory factory;

}  // namespace

extern "C" __declspec(dllexport) HRESULT WINAPI DllGetClassObject(REFCLSID id, REFIID iid, void** object) {
    if (id != CLSID_TaskbarList) {
        *object = nullptr;
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    return factory.QueryInterface(iid, object);
}

// Always refuses unloading: neither the factory nor LockServer counts its users, and a client's
// pointer would otherwise lead into unmapped code.
extern "C" __declspec(dllexport) HRESULT WINAPI DllCanUnloadNow() { return S_FALSE; }
