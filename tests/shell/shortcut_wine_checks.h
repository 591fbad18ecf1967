#pragma once
// Shared by the shortcut tests: run the program with a switch, watching for windows,
// and read a written shortcut back through the shell's own shortcut object.
#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/win32/system_library.h"
#include "platform/win32/unique_handle.h"
#include "rig/rig.h"
#include "rig/unix_link.h"
#include "shell/dispatch.h"

namespace tolvaro::shell::testing {

namespace fs = std::filesystem;

struct SwitchRun {
    bool started = false;
    bool finished = false;
    DWORD exitCode = 0;
    bool windowSeen = false;   // any top-level window of the process, shown or hidden
    std::string debugOutput;  // what it wrote with OutputDebugString
};

inline BOOL CALLBACK NoteWindowOf(HWND window, LPARAM context) {
    auto* run = reinterpret_cast<std::pair<DWORD, bool>*>(context);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == run->first) run->second = true;
    return TRUE;
}

inline std::string ReadDebugString(HANDLE process, const OUTPUT_DEBUG_STRING_INFO& info) {
    const std::size_t size = info.fUnicode ? 2 : 1;
    std::string bytes(info.nDebugStringLength * size, '\0');
    SIZE_T read = 0;
    if (!::ReadProcessMemory(process, info.lpDebugStringData, bytes.data(), bytes.size(), &read)) return {};
    bytes.resize(read);
    if (!info.fUnicode) return bytes.c_str();
    return rig::ToUtf8(std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / 2).c_str());
}

// Runs Tolvaro.exe with the argument as its debugger, so that its debug output
// reaches the test, and looks for its windows until it ends. A message box or
// a window would also keep it from ending on its own.
inline SwitchRun RunTolvaro(const std::wstring& argument, DWORD timeoutMs = 20000) {
    SwitchRun run;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    std::wstring line = L"\"" TOLVARO_EXE_PATH L"\" " + argument;
    if (!::CreateProcessW(TOLVARO_EXE_PATH, line.data(), nullptr, nullptr, FALSE, DEBUG_ONLY_THIS_PROCESS, nullptr,
                          nullptr, &startup, &info))
        return run;
    run.started = true;
    win32::UniqueHandle process{info.hProcess}, thread{info.hThread};
    std::pair<DWORD, bool> watch{info.dwProcessId, false};
    const DWORD begun = ::GetTickCount();
    while (!run.finished) {
        ::EnumWindows(NoteWindowOf, reinterpret_cast<LPARAM>(&watch));
        DEBUG_EVENT event{};
        if (!::WaitForDebugEvent(&event, 2)) {
            if (::GetTickCount() - begun <= timeoutMs) continue;
            ::DebugActiveProcessStop(info.dwProcessId);
            ::TerminateProcess(process.get(), 99);
            break;
        }
        DWORD status = DBG_CONTINUE;
        switch (event.dwDebugEventCode) {
            case CREATE_PROCESS_DEBUG_EVENT: win32::UniqueHandle{event.u.CreateProcessInfo.hFile}; break;
            case LOAD_DLL_DEBUG_EVENT: win32::UniqueHandle{event.u.LoadDll.hFile}; break;
            case OUTPUT_DEBUG_STRING_EVENT: run.debugOutput += ReadDebugString(process.get(), event.u.DebugString); break;
            case EXCEPTION_DEBUG_EVENT:
                // The program's own handlers get every exception but the loader's breakpoint.
                if (event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT)
                    status = DBG_EXCEPTION_NOT_HANDLED;
                break;
            case EXIT_PROCESS_DEBUG_EVENT:
                run.finished = true;
                run.exitCode = event.u.ExitProcess.dwExitCode;
                break;
        }
        ::ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
    }
    run.windowSeen = watch.second;
    return run;
}

// Its lines in the debugger output begin so.
inline constexpr char kLogLine[] = "Tolvaro: ";

// The shortcut written: nothing shown, exit code 0, nothing to log.
inline void ExpectSilentEnd(const SwitchRun& run) {
    EXPECT_TRUE(run.started);
    EXPECT_TRUE(run.finished) << "the process stayed: a window or a message box kept it";
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_FALSE(run.windowSeen);
    EXPECT_EQ(run.debugOutput.find(kLogLine), std::string::npos) << run.debugOutput;
}

// The shortcut not written: still nothing shown, but an exit code a script can
// read, and the failed calls in the debugger output.
inline void ExpectSilentFailure(const SwitchRun& run) {
    EXPECT_TRUE(run.started);
    EXPECT_TRUE(run.finished) << "the process stayed: a window or a message box kept it";
    EXPECT_EQ(run.exitCode, static_cast<DWORD>(kExitShortcutNotWritten));
    EXPECT_FALSE(run.windowSeen);
    EXPECT_NE(run.debugOutput.find(kLogLine), std::string::npos);
}

inline std::wstring SpecialFolderPath(int id) {
    wchar_t buffer[MAX_PATH] = {};
    if (::SHGetFolderPathW(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, buffer) != S_OK) return {};
    return buffer;
}

inline std::set<std::wstring> EntriesOf(const std::wstring& folder) {
    std::set<std::wstring> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) names.insert(entry.path().filename().wstring());
    return names;
}

inline void WriteText(const std::wstring& path, const char* text) { std::ofstream(fs::path(path)) << text; }

inline std::string ReadText(const std::wstring& path) {
    std::ifstream in{fs::path(path)};
    return {std::istreambuf_iterator<char>(in), {}};
}

struct ShortcutFields {
    bool loaded = false;
    std::wstring target, workingFolder, iconFile, description, arguments;
    int iconIndex = -1;
    int showCommand = 0;
};

inline ShortcutFields ReadShortcut(const std::wstring& path) {
    ShortcutFields fields;
    win32::ComApartment apartment;
    win32::ComPtr<IShellLinkW> link;
    win32::ComPtr<IPersistFile> file;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  reinterpret_cast<void**>(link.put()))) ||
        FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.put()))) ||
        FAILED(file->Load(path.c_str(), STGM_READ)))
        return fields;
    fields.loaded = true;
    wchar_t text[INFOTIPSIZE];
    if (SUCCEEDED(link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH))) fields.target = text;
    if (SUCCEEDED(link->GetWorkingDirectory(text, MAX_PATH))) fields.workingFolder = text;
    if (SUCCEEDED(link->GetIconLocation(text, MAX_PATH, &fields.iconIndex))) fields.iconFile = text;
    if (SUCCEEDED(link->GetDescription(text, INFOTIPSIZE))) fields.description = text;
    if (SUCCEEDED(link->GetArguments(text, INFOTIPSIZE))) fields.arguments = text;
    link->GetShowCmd(&fields.showCommand);
    return fields;
}

// The shortcut every switch writes: the program file, its folder, its first icon.
inline void ExpectProgramShortcut(const std::wstring& path) {
    const std::wstring exe = TOLVARO_EXE_PATH;
    const std::wstring folder = exe.substr(0, exe.find_last_of(L'\\') + 1);
    const auto fields = ReadShortcut(path);
    ASSERT_TRUE(fields.loaded) << fs::path(path).string();
    EXPECT_EQ(fields.target, exe);
    EXPECT_EQ(fields.workingFolder, folder);
    EXPECT_EQ(fields.iconFile, exe);
    EXPECT_EQ(fields.iconIndex, 0);
    EXPECT_EQ(fields.showCommand, SW_SHOWNORMAL);
    EXPECT_EQ(fields.description, L"Reset network settings");
    EXPECT_EQ(fields.arguments, L"");
}

// A file no other name reaches: one link, and opened it is the file of that very name.
inline bool IsFileOfItsOwn(const std::wstring& path) {
    win32::UniqueHandle file{::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                           nullptr, OPEN_EXISTING, 0, nullptr)};
    BY_HANDLE_FILE_INFORMATION info{};
    wchar_t final[MAX_PATH] = L"";
    return file && ::GetFileInformationByHandle(file.get(), &info) && info.nNumberOfLinks == 1 &&
           ::GetFinalPathNameByHandleW(file.get(), final, MAX_PATH, 0) &&
           _wcsicmp(final, (L"\\\\?\\" + path).c_str()) == 0;
}

// Ways a program of the user's puts a link at a name the shortcut is written to.
struct LinkAtTheName {
    const char* what;
    bool (*make)(const std::wstring& target, const std::wstring& link);
    bool replaced;  // by a shortcut of its own; otherwise the switch stops and leaves it
};
inline const LinkAtTheName kLinksAtTheName[] = {
    {"hard link",
     [](const std::wstring& target, const std::wstring& link) {
         return ::CreateHardLinkW(link.c_str(), target.c_str(), nullptr) != FALSE;
     },
     true},
    // Wine shows a Unix link as the file it leads to, and removes that file
    // when the link's name is removed: it is left alone.
    {"symbolic link", [](const std::wstring& target, const std::wstring& link) { return rig::MakeUnixLink(target, link); },
     false},
};

// With each link at the shortcut's name to another file, the other file stays
// as it was, and the name holds a plain new shortcut or the switch stops.
inline void ExpectNoWriteThroughALinkAt(const std::wstring& shortcut, const wchar_t* argument) {
    for (const auto& link : kLinksAtTheName) {
        const std::wstring victim = rig::NewFolder(L"victim") + L"\\victim.txt";
        WriteText(victim, "victim");
        ASSERT_TRUE(link.make(victim, shortcut)) << link.what;
        const SwitchRun run = RunTolvaro(argument);
        EXPECT_EQ(ReadText(victim), "victim") << link.what;
        if (link.replaced) {
            ExpectSilentEnd(run);
            EXPECT_TRUE(IsFileOfItsOwn(shortcut)) << link.what;
            ExpectProgramShortcut(shortcut);
        } else {
            ExpectSilentFailure(run);
            EXPECT_NE(run.debugOutput.find("is a link or leads elsewhere, and is not followed"), std::string::npos)
                << link.what << ":\n" << run.debugOutput;
        }
        if (link.replaced) ::DeleteFileW(shortcut.c_str());
        else EXPECT_TRUE(rig::RemoveUnixName(shortcut));
    }
}

}  // namespace tolvaro::shell::testing
