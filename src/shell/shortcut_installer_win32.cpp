#include "shell/shortcut_installer.h"

#include <windows.h>
#include <shlobj.h>

#include "platform/win32/debug_log.h"
#include "platform/win32/door.h"
#include "platform/win32/product_identity_win32.h"
#include "platform/win32/system_library.h"
#include "platform/win32/unique_handle.h"

namespace tolvaro::shell {
namespace {

// What a refused folder of the path means, for the debugger output.
std::wstring RefusalText(const win32::FolderWalk& walk) {
    switch (walk.refusal) {
        case win32::FolderRefusal::Link:
            return L"shortcut not written: the folder " + walk.refused +
                   L" is a link or leads elsewhere, and is not followed";
        case win32::FolderRefusal::NotAFolder:
            return L"shortcut not written: " + walk.refused + L" is a file, not a folder";
        case win32::FolderRefusal::Failed:
        case win32::FolderRefusal::None: break;
    }
    return L"shortcut not written: the folder " + walk.refused + L" could not be made or opened";
}

// The program's shell link, its fields as the plan says, saved into a file
// made new at the plan's name.
bool SaveShortcut(const ShortcutPlan& plan) {
    // Declared first so that both objects are released before the apartment closes.
    win32::ComApartment apartment;
    win32::ComPtr<IShellLinkW> link;
    win32::ComPtr<IPersistStream> stream;
    if (FAILED(TOLVARO_LOG_IF_FAILED(win32::deferred::CoCreateInstance(
            CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, reinterpret_cast<void**>(link.put())))))
        return false;
    bool written = true;
    const auto step = [&written](HRESULT result) { written = SUCCEEDED(result) && written; };
    step(TOLVARO_LOG_IF_FAILED(link->SetPath(plan.target.c_str())));
    step(TOLVARO_LOG_IF_FAILED(link->SetIconLocation(plan.target.c_str(), 0)));
    step(TOLVARO_LOG_IF_FAILED(link->SetShowCmd(plan.windowStyle)));
    step(TOLVARO_LOG_IF_FAILED(link->SetDescription(plan.description.c_str())));
    step(TOLVARO_LOG_IF_FAILED(link->SetWorkingDirectory(plan.workingFolder.c_str())));
    if (FAILED(TOLVARO_LOG_IF_FAILED(
            link->QueryInterface(IID_IPersistStream, reinterpret_cast<void**>(stream.put())))))
        return false;
    const HRESULT saved = win32::SaveIntoNewFile(plan.file, *stream.get());
    if (saved == win32::kLeadsElsewhere)
        TOLVARO_LOG_ERROR(L"shortcut not written: " + plan.file + L" is a link or leads elsewhere, and is not followed",
                          ERROR_CANT_ACCESS_FILE);
    else if (FAILED(saved))
        win32::LogFailure(__FILE__, __LINE__, L"saving the shortcut " + plan.file, saved, win32::ErrorKind::Hresult);
    return SUCCEEDED(saved) && written;
}

}  // namespace

std::wstring GetSpecialFolder(int folderId) {
    wchar_t buffer[MAX_PATH] = {};
    const HRESULT found =
        TOLVARO_LOG_IF_FAILED(win32::deferred::SHGetFolderPathW(nullptr, folderId, nullptr, SHGFP_TYPE_CURRENT, buffer));
    // S_FALSE, a success code that means the folder does not exist, gives the empty text as well.
    if (found != S_OK) return {};
    return WithoutTrailingBackslash(buffer);
}

bool WriteProgramShortcut(const std::wstring& knownFolder, std::wstring_view below) {
    const win32::FolderWalk walk = win32::WalkFolders(knownFolder, below);
    if (!walk.folder) {
        TOLVARO_LOG_ERROR(RefusalText(walk), walk.error);
        return false;
    }
    // Named inside the folder held, by its final path, until the save is done.
    return SaveShortcut(DescribeShortcut(walk.folder->path, win32::CurrentProduct()));
}

bool InstallStartMenuShortcut() {
    const std::wstring programs = GetSpecialFolder(CSIDL_PROGRAMS);
    const auto place = StartMenuPlaceFor(programs, win32::CurrentProduct().legalTrademarks);
    if (!place) return false;
    return WriteProgramShortcut(programs, std::wstring_view(place->shortcutFolder).substr(programs.size() + 1));
}

bool InstallDesktopShortcut() {
    const std::wstring desktop = GetSpecialFolder(CSIDL_DESKTOPDIRECTORY);
    if (desktop.empty()) return false;  // the shortcut would land in the root of the current drive
    return WriteProgramShortcut(desktop, {});
}

}  // namespace tolvaro::shell
