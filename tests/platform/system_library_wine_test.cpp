// Windows' DLLs that are loaded on first use come from the system folder
// only, and the calls through them behave as the direct ones.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include "platform/win32/system_library.h"

namespace tolvaro::win32 {
namespace {

TEST(SystemLibraryOnWine, LoadsFromTheSystemFolderOnlyNeverBesideTheProgram) {
    // The ordinary search finds the copy beside the test program...
    HMODULE planted = ::LoadLibraryW(L"tolvaro_probe.dll");
    ASSERT_TRUE(planted) << "the probe DLL is not beside the test";
    ::FreeLibrary(planted);
    // ...the system-folder load does not.
    const SystemLibrary probe(L"tolvaro_probe.dll");
    EXPECT_FALSE(probe.Loaded());
    EXPECT_EQ(probe.Find<FARPROC>("TolvaroProbe"), nullptr);

    const SystemLibrary shell(L"shell32.dll");
    ASSERT_TRUE(shell.Loaded());
    EXPECT_NE(shell.Find<FARPROC>("ShellExecuteExW"), nullptr);
    EXPECT_EQ(shell.Find<FARPROC>("NoSuchExport"), nullptr);
}

TEST(SystemLibraryOnWine, DeferredCallsAnswerAsTheDirectOnes) {
    EXPECT_EQ(deferred::IsUserAnAdmin() != FALSE, ::IsUserAnAdmin() != FALSE);

    wchar_t deferredPath[MAX_PATH] = {}, directPath[MAX_PATH] = {};
    ASSERT_EQ(deferred::SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, deferredPath),
              S_OK);
    ASSERT_EQ(::SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, directPath), S_OK);
    EXPECT_STREQ(deferredPath, directPath);

    ASSERT_TRUE(SUCCEEDED(deferred::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    CLSID id{};
    EXPECT_EQ(deferred::CLSIDFromProgID(L"WScript.Shell", &id), S_OK);
    EXPECT_NE(deferred::CLSIDFromProgID(L"No.Such.Object", &id), S_OK);
    deferred::CoUninitialize();

    VARIANT text{};
    text.vt = VT_BSTR;
    text.bstrVal = deferred::SysAllocStringLen(L"a\0b", 3);
    ASSERT_NE(text.bstrVal, nullptr);
    EXPECT_EQ(::SysStringLen(text.bstrVal), 3u);
    EXPECT_EQ(deferred::VariantClear(&text), S_OK);
    EXPECT_EQ(text.vt, VT_EMPTY);
}

}  // namespace
}  // namespace tolvaro::win32
