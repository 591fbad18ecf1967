#include "platform/win32/user_shell.h"

#include <exdisp.h>
#include <shldisp.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <optional>

#include "platform/win32/debug_log.h"
#include "platform/win32/system_library.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/variant.h"

namespace tolvaro::win32 {
namespace {

// The desktop among the shell's windows: its browser's automation object,
// and its window. Null when the shell has no desktop (S_FALSE).
ComPtr<IDispatch> FindDesktop(HWND* window) {
    ComPtr<IShellWindows> windows;
    // A local server, because the window list is served by the shell's own process.
    if (FAILED(TOLVARO_LOG_IF_FAILED(deferred::CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER,
                                                                IID_IShellWindows,
                                                                reinterpret_cast<void**>(windows.put())))))
        return {};
    Variant none;
    // The interface hands the window over as a long. Window handles have 32 significant bits even
    // on 64-bit Windows, so widening it through LONG_PTR loses nothing.
    long handle = 0;
    ComPtr<IDispatch> desktop;
    // Compared with S_OK and not tested with SUCCEEDED, because S_FALSE, the answer when there is
    // no desktop, counts as a success.
    if (TOLVARO_LOG_IF_FAILED(windows->FindWindowSW(none.get(), none.get(), SWC_DESKTOP, &handle,
                                                    SWFO_NEEDDISPATCH, desktop.put())) != S_OK)
        return {};
    *window = reinterpret_cast<HWND>(static_cast<LONG_PTR>(handle));
    return desktop;
}

HWND DesktopWindow() {
    const ComApartment apartment;
    HWND window = nullptr;
    // The temporary pointer is released at the end of this statement, before apartment leaves COM.
    // The window handle is no COM object and may outlive both.
    return FindDesktop(&window) ? window : nullptr;
}

// The desktop's shell as IShellDispatch2: its browser, the view of the
// desktop folder, that view's automation object, and its application.
ComPtr<IShellDispatch2> DesktopShell() {
    // FindDesktop needs somewhere to put the window, but only its object is used here. The caller
    // must hold the apartment.
    HWND window = nullptr;
    const ComPtr<IDispatch> desktop = FindDesktop(&window);
    if (!desktop) return {};
    ComPtr<IServiceProvider> services;
    if (FAILED(TOLVARO_LOG_IF_FAILED(
            desktop->QueryInterface(IID_IServiceProvider, reinterpret_cast<void**>(services.put())))))
        return {};
    ComPtr<IShellBrowser> browser;
    if (FAILED(TOLVARO_LOG_IF_FAILED(services->QueryService(SID_STopLevelBrowser, IID_IShellBrowser,
                                                            reinterpret_cast<void**>(browser.put())))))
        return {};
    ComPtr<IShellView> view;
    // The null check covers a call that succeeds without giving a view, which the next step would
    // otherwise use.
    if (FAILED(TOLVARO_LOG_IF_FAILED(browser->QueryActiveShellView(view.put()))) || !view) return {};
    ComPtr<IDispatch> background;
    // The background stands for the view as a whole, not for an item in it; its automation object
    // leads to the application.
    if (FAILED(TOLVARO_LOG_IF_FAILED(
            view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, reinterpret_cast<void**>(background.put())))))
        return {};
    ComPtr<IShellFolderViewDual> folderView;
    if (FAILED(TOLVARO_LOG_IF_FAILED(
            background->QueryInterface(IID_IShellFolderViewDual, reinterpret_cast<void**>(folderView.put())))))
        return {};
    ComPtr<IDispatch> application;
    if (FAILED(TOLVARO_LOG_IF_FAILED(folderView->get_Application(application.put()))) || !application) return {};
    ComPtr<IShellDispatch2> shell;
    if (FAILED(TOLVARO_LOG_IF_FAILED(
            application->QueryInterface(IID_IShellDispatch2, reinterpret_cast<void**>(shell.put())))))
        return {};
    return shell;
}

// No value means the token could not be read, which each caller must settle for itself:
// ProcessIsElevated takes it as not elevated.
std::optional<bool> Elevated(HANDLE process) {
    UniqueHandle token;
    if (!TOLVARO_LOG_IF_FALSE(::OpenProcessToken(process, TOKEN_QUERY, token.put()))) return std::nullopt;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    if (!TOLVARO_LOG_IF_FALSE(
            ::GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof elevation, &size)))
        return std::nullopt;
    return elevation.TokenIsElevated != 0;
}

}  // namespace

bool ProcessIsElevated() { return Elevated(::GetCurrentProcess()).value_or(false); }

DesktopRights DesktopShellRights() {
    const HWND desktop = DesktopWindow();
    DWORD processId = 0;
    if (!desktop || !::GetWindowThreadProcessId(desktop, &processId) || !processId) return DesktopRights::Unknown;
    const UniqueHandle shell{::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId)};
    if (!TOLVARO_LOG_IF_FALSE(shell.get())) return DesktopRights::Unknown;
    const std::optional<bool> shellElevated = Elevated(shell.get());
    if (!shellElevated) return DesktopRights::Unknown;
    return !*shellElevated && ProcessIsElevated() ? DesktopRights::Fewer : DesktopRights::Same;
}

bool OpenThroughDesktopShell(const std::wstring& file, const std::wstring& parameters, const std::wstring& directory,
                             int show) {
    // Declared before the shell pointer, so the pointer is released while COM is still
    // initialised.
    const ComApartment apartment;
    const ComPtr<IShellDispatch2> shell = DesktopShell();
    if (!shell) return false;
    Variant name(file);
    if (name.value().vt != VT_BSTR) return false;
    Variant arguments(parameters), folder(directory), verb(std::wstring(L"open")), how(show);
// The method's name, not shellapi.h's macro for ShellExecuteW.
#pragma push_macro("ShellExecute")
#undef ShellExecute
    // The call runs inside the shell's process, so what it opens starts with that process's
    // rights. Success means the shell accepted the request; no handle or exit code comes back.
    return SUCCEEDED(TOLVARO_LOG_IF_FAILED(
        shell->ShellExecute(name.value().bstrVal, *arguments.get(), *folder.get(), *verb.get(), *how.get())));
#pragma pop_macro("ShellExecute")
}

}  // namespace tolvaro::win32
