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

namespace tolvaro::shell::testing {

namespace fs = std::filesystem;

struct SwitchRun {
    bool started = false;
    bool finished = false;
    DWORD exitCode = 0;
    bool windowSeen = false;  // any top-level window of the process, shown or hidden
};

inline BOOL CALLBACK NoteWindowOf(HWND window, LPARAM context) {
    auto* run = reinterpret_cast<std::pair<DWORD, bool>*>(context);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == run->first) run->second = true;
    return TRUE;
}

// Runs Tolvaro.exe with the argument and looks for its windows until it ends.
// A message box or a window would also keep it from ending on its own.
inline SwitchRun RunTolvaro(const std::wstring& argument, DWORD timeoutMs = 20000) {
    SwitchRun run;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    std::wstring line = L"\"" TOLVARO_EXE_PATH L"\" " + argument;
    if (!::CreateProcessW(TOLVARO_EXE_PATH, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &info))
        return run;
    run.started = true;
    win32::UniqueHandle process{info.hProcess}, thread{info.hThread};
    std::pair<DWORD, bool> watch{info.dwProcessId, false};
    const DWORD begun = ::GetTickCount();
    for (;;) {
        ::EnumWindows(NoteWindowOf, reinterpret_cast<LPARAM>(&watch));
        if (::WaitForSingleObject(process.get(), 2) == WAIT_OBJECT_0) {
            run.finished = true;
            ::GetExitCodeProcess(process.get(), &run.exitCode);
            break;
        }
        if (::GetTickCount() - begun > timeoutMs) {
            ::TerminateProcess(process.get(), 99);
            break;
        }
    }
    run.windowSeen = watch.second;
    return run;
}

inline void ExpectSilentEnd(const SwitchRun& run) {
    EXPECT_TRUE(run.started);
    EXPECT_TRUE(run.finished) << "the process stayed: a window or a message box kept it";
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_FALSE(run.windowSeen);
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

}  // namespace tolvaro::shell::testing
