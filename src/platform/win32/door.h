#pragma once
// The one way out of the elevated process: every file it writes, removes or
// hands to another program, and every process or page it starts, goes
// through here. A file is opened without following a link, checked to be
// reached by its one name and nothing else, and held while it is used; the
// program's folder is named by its final path, taken once at start and held.
// No other source file makes, removes or renames a file or starts a process
// (scripts/check_door.sh fails the build's tests when one does).
#include <windows.h>
#include <objidl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system.h"
#include "platform/win32/unique_handle.h"

namespace tolvaro::win32 {

// The folder of the running program as its final path (no link in it),
// resolved once, on the first call, through a handle held without delete
// sharing for the program's life: it cannot be renamed or replaced
// meanwhile. Should Windows fail to resolve it, the folder as the program
// was started from it, traced.
const std::wstring& ProgramFolder();

// A folder opened without following a link, held so that it can be neither
// removed nor renamed while it is.
struct HeldFolder {
    UniqueHandle handle;
    std::wstring path;  // its final path
};

// Why a folder of a path was refused.
enum class FolderRefusal { None, Link, NotAFolder, Failed };

struct FolderWalk {
    std::optional<HeldFolder> folder;  // the last folder, set when every step went through
    FolderRefusal refusal = FolderRefusal::None;
    std::uint32_t error = 0;
    std::wstring refused;  // the path that was refused
};

// Opens the known folder (as Windows names it, links and all), then each
// folder of `below` under it one after another, making it where it is
// missing: a folder that is a link or a reparse point, or any step whose
// final path is not the name it was reached by, refuses the walk.
FolderWalk WalkFolders(const std::wstring& knownFolder, std::wstring_view below);

// A file made new at a name, checked and held.
struct NewFile {
    NameState state = NameState::Clear;  // Clear: made and checked
    std::uint32_t error = 0;
    UniqueHandle file;
};

enum class Inherit { No, Yes };

// What stands at the name goes first (the name only, never what a link points
// to; a folder stays and is reported); then the file is made new there, not
// following a link that appeared since, and checked to be reached by that one
// name alone. Opened to write, shared as `share` says.
NewFile MakeNewFile(const std::wstring& path, DWORD share, Inherit inherit = Inherit::No);

// Writes `object` into a file made new at `path`, as MakeNewFile makes it.
// S_OK when all of it was written; kLeadsElsewhere when a link stands at the
// name that cannot be removed without what it leads to, and is left alone.
inline constexpr HRESULT kLeadsElsewhere = HRESULT_FROM_WIN32(ERROR_CANT_ACCESS_FILE);
HRESULT SaveIntoNewFile(const std::wstring& path, IPersistStream& object);

// Keeps a file made by MakeNewFile, shared for reading only: while held, no
// one else can write, remove, rename or replace it, and a reader that shares
// writing (as the editor does) can still open it.
// Null (traced) when Windows refuses.
std::shared_ptr<INameHold> HoldForReading(HANDLE file);

// Before a tool writes a log of its own by that name: a plain file there (one
// name, no reparse point) is kept, anything else but a folder replaced by a new
// empty file (never written through), and the name held for the tool.
HeldLog HoldLog(const std::wstring& path);

// Removes a plain file reached by that one name alone; what a link stands
// for is never touched. ERROR_FILE_NOT_FOUND when there is none.
struct Removal {
    bool removed = false;
    std::uint32_t error = 0;
};
Removal RemovePlainFile(const std::wstring& path);

// A process started by the full path of its program, not waited for.
struct Started {
    UniqueHandle process;
    std::uint32_t error = 0;  // why it did not start
};

// Starts `application` (a full path) with the command line, in `folder`,
// shown as `show` says. No handle is inherited but `output`, which becomes
// its standard output when given.
Started StartProgram(const std::wstring& application, const std::wstring& commandLine, const std::wstring& folder,
                     int show, HANDLE output = nullptr);

// Why a page or a document was not opened.
inline constexpr std::uint32_t kNoUserShell = ERROR_ACCESS_DISABLED_BY_POLICY;

// Opens a page or a document for the user. Elevated, only through the
// desktop's shell, whose rights are the user's: where that shell is not
// there, cannot be asked or fails, nothing opens (kNoUserShell), and the
// caller tells the user. Where the desktop's shell is as elevated as this
// process (Wine's, or with UAC off) nothing is gained through it, and it is
// opened here; unelevated, it is opened the plain way.
ProcessResult OpenForUser(const ShellLaunch& launch, HWND owner);

}  // namespace tolvaro::win32
