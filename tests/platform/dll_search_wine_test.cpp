// DLLs planted beside Tolvaro.exe, under names of Windows' own DLLs that are
// not known DLLs, are never loaded, even with Wine set to prefer native DLLs
// as Windows does (ctest gives these tests "<names>=n,b"). Each copy of the
// probe records the process that loads it.
//
// version.dll is not among them: Wine 8's own user32.dll imports it, so under
// Wine a version.dll beside any program that imports user32 is loaded before
// the program runs a line (measured). On Windows user32 is a known DLL that
// imports none; that Tolvaro.exe no longer imports version.dll itself is
// checked on its import table (tests/resources).
#include <gtest/gtest.h>

#include <string>

#include "dialogs/about_design.h"
#include "rig/drawn_parts.h"
#include "rig/driver.h"
#include "rig/rig.h"

namespace tolvaro::win32 {
namespace {

// Those that Tolvaro, or Wine's DLLs under it, load or might: uxtheme.dll
// beside the exe was loaded before (by the common controls), msimg32.dll and
// shcore.dll were reported loaded too; cryptbase.dll holds the random source
// the stack guard asks for its canary before main, and bcrypt.dll and
// cryptsp.dll are what a crypto provider would import; oleacc.dll is loaded
// when a screen reader first asks for the labels a window draws.
constexpr const wchar_t* kPlanted[] = {L"uxtheme.dll", L"msimg32.dll", L"shcore.dll",    L"comctl32.dll", L"dwmapi.dll",
                                       L"bcrypt.dll",  L"cryptsp.dll", L"cryptbase.dll", L"oleacc.dll"};

class PlantedDlls : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig::CopyInto(TOLVARO_EXE_PATH, exe));
        for (const wchar_t* name : kPlanted)
            ASSERT_TRUE(rig::CopyInto(TOLVARO_BUILD_DIR L"\\tests\\platform\\tolvaro_probe.dll", folder + L"\\" + name));
        ::SetCursorPos(0, 0);
    }
    std::vector<rig::Record> Loads() const { return rig::RecordsOf(log, L"load"); }

    std::wstring folder = rig::NewFolder(L"downloads");
    std::wstring exe = folder + L"\\Tolvaro.exe";
    std::wstring log = rig::NewLogPath(L"planted-dlls");
    rig::ScopedEnv logEnv{L"TOLVARO_RIG_LOG", log};
};

// The rig itself: the overrides reach this process and a search by name that
// meets the folder takes the planted copy, so a test below would see a load.
TEST_F(PlantedDlls, ASearchByNameThroughTheFolderWouldLoadThem) {
    wchar_t overrides[2048] = L"";
    ::GetEnvironmentVariableW(L"WINEDLLOVERRIDES", overrides, 2048);
    ASSERT_NE(std::wstring(overrides).find(L"uxtheme,msimg32,shcore"), std::wstring::npos) << rig::ToUtf8(overrides);
    ASSERT_TRUE(::SetDllDirectoryW(folder.c_str()));
    int tried = 0;
    for (const wchar_t* name : kPlanted) {
        if (::GetModuleHandleW(name)) continue;  // this process has Windows' own already
        HMODULE module = ::LoadLibraryW(name);
        ++tried;
        EXPECT_NE(module, nullptr) << rig::ToUtf8(name);
        if (module) ::FreeLibrary(module);
    }
    ::SetDllDirectoryW(nullptr);
    ASSERT_GT(tried, 0);
    EXPECT_EQ(Loads().size(), static_cast<std::size_t>(tried));
}

// The main window and the About dialog (the version block, the common
// controls, the shell's icons), started from the folder as current folder too.
TEST_F(PlantedDlls, TolvaroLoadsNoneOfThem) {
    wchar_t before[MAX_PATH] = L"";
    ::GetCurrentDirectoryW(MAX_PATH, before);
    ASSERT_TRUE(::SetCurrentDirectoryW(folder.c_str()));
    {
        rig::TolvaroRun run;
        ASSERT_TRUE(run.Start(exe, L"\"" + exe + L"\""));
        ASSERT_NE(run.WaitForMainWindow(), nullptr);
    }
    {
        rig::TolvaroRun run;
        ASSERT_TRUE(run.Start(exe, L"\"" + exe + L"\" /about"));
        HWND about = run.WaitForWindow(L"About Tolvaro", 20000);
        ASSERT_NE(about, nullptr);
        // The version calls answered, from the system folder's version.dll;
        // read as a screen reader reads the label, which loads the
        // accessibility calls into Tolvaro.
        const auto version = rig::FindDrawnLabel(about, dialogs::about::kIdVersion);
        ASSERT_TRUE(version);
        EXPECT_EQ(version->name, L"Version 1.0.812");
        ::PostMessageW(about, WM_CLOSE, 0, 0);
        EXPECT_TRUE(run.WaitForExit(10000));
    }
    ::SetCurrentDirectoryW(before);
    for (const auto& load : Loads()) ADD_FAILURE() << "loaded " << rig::ToUtf8(load[1]);
}

}  // namespace
}  // namespace tolvaro::win32
