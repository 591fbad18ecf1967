#include "platform/win32/door.h"

#include <shellapi.h>

#include <utility>
#include <vector>

#include "platform/product_identity.h"
#include "platform/text.h"
#include "platform/win32/debug_log.h"
#include "platform/win32/product_identity_win32.h"
#include "platform/win32/system_library.h"
#include "platform/win32/user_shell.h"

namespace tolvaro::win32 {
namespace {

// Neither removed nor renamed while held: others may read and write, not delete.
constexpr DWORD kShareNoDelete = FILE_SHARE_READ | FILE_SHARE_WRITE;

bool IsFolderNotLink(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// The handle's final path, without the "\\?\" Windows puts before it ("\\?\UNC\" a share's "\\").
std::wstring FinalPath(HANDLE handle) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), FILE_NAME_NORMALIZED);
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(length + 1);
    }
    if (path.starts_with(L"\\\\?\\UNC\\")) return L"\\" + path.substr(7);
    if (path.starts_with(L"\\\\?\\")) return path.substr(4);
    return path;
}

bool SamePath(std::wstring_view a, std::wstring_view b) {
    return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()),
                                  TRUE) == CSTR_EQUAL;
}

// Reached by this name alone: one link, no reparse point, and its final path
// is the name (under Wine a Unix link is followed even when asked not to, and
// shows only there).
bool ReachedByItsNameAlone(HANDLE handle, const std::wstring& path, bool folder) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info)) return false;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return false;
    if (folder != ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)) return false;
    if (!folder && info.nNumberOfLinks != 1) return false;
    return SamePath(FinalPath(handle), path);
}

// Removes the name itself: DeleteFileW and RemoveDirectoryW take a link away, never what it points to.
bool RemoveName(const std::wstring& path, DWORD attributes) {
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? ::RemoveDirectoryW(path.c_str()) : ::DeleteFileW(path.c_str());
}

// What stands at a name, as it stands.
enum class Standing {
    Nothing,     // nothing, or nothing that can be opened
    Plain,       // a file reached by this name alone
    SecondName,  // a file with another name too (a hard link): removing this one leaves the other
    Link,        // a link Windows shows as one: removing the name removes the link
    Elsewhere,   // a name that leads elsewhere unseen (a Unix link under Wine, where removing it
                 // by name would remove what it leads to): left alone
    Folder,      // a folder, not a link
};

struct Examined {
    Standing standing = Standing::Nothing;
    DWORD attributes = INVALID_FILE_ATTRIBUTES;
};

Examined Examine(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return {};
    if (IsFolderNotLink(attributes)) return {Standing::Folder, attributes};
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return {Standing::Link, attributes};
    const UniqueHandle file{::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT,
                                          nullptr)};
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file || !::GetFileInformationByHandle(file.get(), &info)) return {Standing::Nothing, attributes};
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return {Standing::Link, attributes};
    if (!SamePath(FinalPath(file.get()), path)) return {Standing::Elsewhere, attributes};
    return {info.nNumberOfLinks == 1 ? Standing::Plain : Standing::SecondName, attributes};
}

struct Clearance {
    NameState state = NameState::Clear;
    DWORD error = 0;
};

// Clears the name for a file made anew: whatever stands there goes (the name
// only), unless it is a folder or leads elsewhere unseen.
Clearance ClearForNewFile(const std::wstring& path) {
    const Examined found = Examine(path);
    switch (found.standing) {
        case Standing::Nothing: return {};  // or the making will say why
        case Standing::Folder: return {NameState::FolderInTheWay, 0};
        case Standing::Elsewhere: return {NameState::Linked, 0};
        case Standing::Plain:
        case Standing::SecondName:
        case Standing::Link: break;
    }
    if (!RemoveName(path, found.attributes)) return {NameState::Failed, ::GetLastError()};
    return {};
}

enum class Follow { No, Yes };

// A folder opened and held for as long as the handle lives; a link at its
// name followed only where `follow` says so.
UniqueHandle OpenFolder(const std::wstring& path, Follow follow) {
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (follow == Follow::No ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    return UniqueHandle{::CreateFileW(path.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES, kShareNoDelete,
                                      nullptr, OPEN_EXISTING, flags, nullptr)};
}

std::wstring ResolveProgramFolder(UniqueHandle& held) {
    const std::wstring named = CurrentProduct().programFolder;
    // Followed here on purpose: whatever the folder is reached through now is where the program is.
    held = OpenFolder(named, Follow::Yes);
    std::wstring final = held ? FinalPath(held.get()) : std::wstring();
    if (final.empty()) {
        TOLVARO_LOG_ERROR(L"resolving the program folder " + named, ::GetLastError());
        return named;
    }
    // A drive root keeps its backslash, as the program's folder does elsewhere.
    if (final.size() > 3 && final.back() == L'\\') final.pop_back();
    return final;
}

// A stream that writes into a file handle, for the objects that save themselves.
class HandleStream final : public IStream {
public:
    explicit HandleStream(HANDLE file) : file_(file) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_ISequentialStream || iid == IID_IStream) {
            *object = static_cast<IStream*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Lives on the caller's stack for the one save: counting does not end it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE Read(void* data, ULONG size, ULONG* read) override {
        DWORD done = 0;
        const BOOL ok = ::ReadFile(file_, data, size, &done, nullptr);
        if (read) *read = done;
        return ok ? (done == size ? S_OK : S_FALSE) : HRESULT_FROM_WIN32(::GetLastError());
    }
    HRESULT STDMETHODCALLTYPE Write(const void* data, ULONG size, ULONG* written) override {
        DWORD done = 0;
        const BOOL ok = ::WriteFile(file_, data, size, &done, nullptr);
        if (written) *written = done;
        return ok && done == size ? S_OK : STG_E_CANTSAVE;
    }
    HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override {
        LARGE_INTEGER now{};
        if (!::SetFilePointerEx(file_, move, &now, origin)) return STG_E_INVALIDFUNCTION;
        if (position) position->QuadPart = static_cast<ULONGLONG>(now.QuadPart);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Revert() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Clone(IStream**) override { return E_NOTIMPL; }

private:
    HANDLE file_;
};

class FileHold final : public INameHold {
public:
    explicit FileHold(UniqueHandle file) : file_(std::move(file)) {}

private:
    UniqueHandle file_;
};

// A link found at the log's name is removed, and the name taken again: lost
// only to a link made anew in the instant between, or to a name kept busy, each time.
constexpr int kLogAttempts = 64;

class AttributeList {
public:
    explicit AttributeList(DWORD count) {
        SIZE_T size = 0;
        ::InitializeProcThreadAttributeList(nullptr, count, 0, &size);
        storage_.resize(size);
        list_ = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data());
        if (!::InitializeProcThreadAttributeList(list_, count, 0, &size)) list_ = nullptr;
    }
    AttributeList(const AttributeList&) = delete;
    AttributeList& operator=(const AttributeList&) = delete;
    ~AttributeList() {
        if (list_) ::DeleteProcThreadAttributeList(list_);
    }
    LPPROC_THREAD_ATTRIBUTE_LIST get() const { return list_; }

private:
    std::vector<unsigned char> storage_;
    LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
};

ProcessResult OpenHere(const ShellLaunch& launch, HWND owner) {
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // No error box of the shell's own: it would stop a programme half-way; the caller reports.
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.hwnd = owner;
    info.lpVerb = L"open";
    info.lpFile = launch.file.c_str();
    info.lpParameters = launch.parameters.c_str();
    info.lpDirectory = launch.directory.empty() ? nullptr : launch.directory.c_str();
    info.nShow = launch.visible ? SW_SHOWNORMAL : SW_HIDE;
    if (!deferred::ShellExecuteExW(&info)) {
        const DWORD error = ::GetLastError();
        TOLVARO_LOG_ERROR(L"ShellExecuteExW " + launch.file, error);
        return {false, error, 0, false};
    }
    return {true, 0, 0, false};
}

}  // namespace

const std::wstring& ProgramFolder() {
    static UniqueHandle held;
    static const std::wstring folder = ResolveProgramFolder(held);
    return folder;
}

FolderWalk WalkFolders(const std::wstring& knownFolder, std::wstring_view below) {
    FolderWalk walk;
    const auto refuse = [&walk](FolderRefusal why, DWORD error, const std::wstring& path) {
        walk.refusal = why;
        walk.error = error;
        walk.refused = path;
        walk.folder.reset();
        return std::move(walk);
    };
    // The known folder as Windows names it: where it leads is the user's own choice.
    HeldFolder current;
    current.handle = OpenFolder(knownFolder, Follow::Yes);
    if (!current.handle) return refuse(FolderRefusal::Failed, ::GetLastError(), knownFolder);
    current.path = FinalPath(current.handle.get());
    if (current.path.empty()) return refuse(FolderRefusal::Failed, ::GetLastError(), knownFolder);
    while (!below.empty()) {
        const auto slash = below.find(L'\\');
        const std::wstring_view name = below.substr(0, slash);
        below = slash == std::wstring_view::npos ? std::wstring_view() : below.substr(slash + 1);
        if (name.empty()) continue;
        const std::wstring path = JoinPath(current.path, name);
        DWORD attributes = ::GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            // Made here, inside the folder held; an existing one is taken as it stands.
            if (!::CreateDirectoryW(path.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
                return refuse(FolderRefusal::Failed, ::GetLastError(), path);
            attributes = ::GetFileAttributesW(path.c_str());
        }
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            return refuse(FolderRefusal::Link, 0, path);
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            return refuse(FolderRefusal::NotAFolder, ERROR_ALREADY_EXISTS, path);
        HeldFolder next{OpenFolder(path, Follow::No), path};
        if (!next.handle) return refuse(FolderRefusal::Failed, ::GetLastError(), path);
        if (!ReachedByItsNameAlone(next.handle.get(), path, true)) return refuse(FolderRefusal::Link, 0, path);
        current = std::move(next);
    }
    walk.folder = std::move(current);
    return walk;
}

NewFile MakeNewFile(const std::wstring& path, DWORD share, Inherit inherit) {
    if (const Clearance cleared = ClearForNewFile(path); cleared.state != NameState::Clear)
        return {cleared.state, cleared.error, {}};
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    // Made new, never opened through a link that appeared since.
    UniqueHandle file{::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, share,
                                    inherit == Inherit::Yes ? &inheritable : nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr)};
    if (!file) return {NameState::Failed, ::GetLastError(), {}};
    if (!ReachedByItsNameAlone(file.get(), path, false)) return {NameState::Linked, 0, {}};
    return {NameState::Clear, 0, std::move(file)};
}

HRESULT SaveIntoNewFile(const std::wstring& path, IPersistStream& object) {
    const NewFile made = MakeNewFile(path, 0);
    switch (made.state) {
        case NameState::Clear: break;
        case NameState::Failed: return HRESULT_FROM_WIN32(made.error);
        case NameState::FolderInTheWay: return HRESULT_FROM_WIN32(ERROR_ALREADY_EXISTS);
        case NameState::Linked: return kLeadsElsewhere;
    }
    HandleStream stream(made.file.get());
    return object.Save(&stream, TRUE);
}

std::shared_ptr<INameHold> HoldForReading(HANDLE file) {
    // The very handle that wrote it, which shares reading alone: opened again with
    // less access it would have to share writing with this one, and so with anyone.
    HANDLE same = nullptr;
    if (!TOLVARO_LOG_IF_FALSE(::DuplicateHandle(::GetCurrentProcess(), file, ::GetCurrentProcess(), &same, 0, FALSE,
                                                DUPLICATE_SAME_ACCESS)))
        return nullptr;
    return std::make_shared<FileHold>(UniqueHandle{same});
}

HeldLog HoldLog(const std::wstring& path) {
    HeldLog lost{NameState::Failed, 0, nullptr};
    for (int attempt = 0; attempt < kLogAttempts; ++attempt) {
        const Examined found = Examine(path);
        if (found.standing == Standing::Folder) return {NameState::FolderInTheWay, 0, nullptr};
        if (found.standing == Standing::Elsewhere) return {NameState::Linked, ERROR_ALREADY_EXISTS, nullptr};
        if (found.standing == Standing::SecondName || found.standing == Standing::Link) {
            // Its name goes, never what it points to; then the name is taken again.
            if (!RemoveName(path, found.attributes)) lost = {NameState::Failed, ::GetLastError(), nullptr};
            continue;
        }
        // Made here when the name is free, a plain log of an earlier step or run
        // opened as it is; never followed, and only read. Reading and writing
        // shared, deleting not: the name can be neither removed, nor renamed, nor
        // replaced, and the tool can still open the file to write.
        UniqueHandle file{::CreateFileW(path.c_str(), GENERIC_READ, kShareNoDelete, nullptr,
                                        found.standing == Standing::Nothing ? CREATE_NEW : OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr)};
        if (file && ReachedByItsNameAlone(file.get(), path, false))
            return {NameState::Clear, 0, std::make_unique<FileHold>(std::move(file))};
        // Changed between the look and the opening: looked at again.
        lost = file ? HeldLog{NameState::Linked, ERROR_ALREADY_EXISTS, nullptr}
                    : HeldLog{NameState::Failed, ::GetLastError(), nullptr};
    }
    return lost;
}

Removal RemovePlainFile(const std::wstring& path) {
    // Opened as it stands, to be removed through the very handle that was checked.
    UniqueHandle file{::CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OPEN_REPARSE_POINT, nullptr)};
    if (!file) return {false, ::GetLastError()};
    if (!ReachedByItsNameAlone(file.get(), path, false)) return {false, ERROR_CANT_ACCESS_FILE};
    FILE_DISPOSITION_INFO disposition{TRUE};
    if (!::SetFileInformationByHandle(file.get(), FileDispositionInfo, &disposition, sizeof disposition))
        return {false, ::GetLastError()};
    return {true, 0};
}

Started StartProgram(const std::wstring& application, const std::wstring& commandLine, const std::wstring& folder,
                     int show, HANDLE output) {
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup.StartupInfo;
    startup.StartupInfo.dwFlags = STARTF_USESHOWWINDOW;
    startup.StartupInfo.wShowWindow = static_cast<WORD>(show);
    AttributeList attributes{1};
    HANDLE inherited[] = {output};
    DWORD flags = NORMAL_PRIORITY_CLASS;
    if (output) {
        // Inheritance on, but only for the handle in the list.
        if (!attributes.get() || !::UpdateProcThreadAttribute(attributes.get(), 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                                              inherited, sizeof inherited, nullptr, nullptr))
            return {{}, ::GetLastError()};
        startup.StartupInfo.cb = sizeof startup;
        // Only the output: no input to read and nowhere else to write.
        startup.StartupInfo.dwFlags |= STARTF_USESTDHANDLES;
        startup.StartupInfo.hStdOutput = output;
        startup.lpAttributeList = attributes.get();
        flags |= EXTENDED_STARTUPINFO_PRESENT;
    }
    PROCESS_INFORMATION info{};
    std::wstring mutableLine = commandLine;  // CreateProcessW may write to it
    if (!::CreateProcessW(application.c_str(), mutableLine.data(), nullptr, nullptr, output ? TRUE : FALSE, flags,
                          nullptr, folder.empty() ? nullptr : folder.c_str(), &startup.StartupInfo, &info))
        return {{}, ::GetLastError()};
    UniqueHandle thread{info.hThread};
    return {UniqueHandle{info.hProcess}, 0};
}

ProcessResult OpenForUser(const ShellLaunch& launch, HWND owner) {
    if (!ProcessIsElevated()) return OpenHere(launch, owner);
    switch (DesktopShellRights()) {
        case DesktopRights::Fewer:
            // With the user's own rights; nothing waits for the process.
            if (OpenThroughDesktopShell(launch.file, launch.parameters, launch.directory,
                                        launch.visible ? SW_SHOWNORMAL : SW_HIDE))
                return {true, 0, 0, false};
            break;
        case DesktopRights::Same: return OpenHere(launch, owner);
        case DesktopRights::Unknown: break;
    }
    TOLVARO_LOG_ERROR(L"opening for the user, with no desktop shell to open it: " + launch.file, kNoUserShell);
    return {false, kNoUserShell, 0, false};
}

}  // namespace tolvaro::win32
