// Windows' DLLs that are loaded on first use come from the system folder
// only, and the calls through them behave as the direct ones.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <string>

#include "platform/win32/system_library.h"
#include "rig/rig.h"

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

std::wstring PathOf(HMODULE module) {
    wchar_t path[MAX_PATH] = L"";
    ::GetModuleFileNameW(module, path, MAX_PATH);
    return path;
}

// Both ways of loading, with the search flags (Wine 8 has them) and by the
// full path where Windows lacks them: the system folder's copy, never the
// probe beside the test; and the common controls from the side-by-side store
// when the activation context asks for version 6, as Tolvaro's manifest does.
TEST(SystemLibraryOnWine, EitherWayTakesTheSystemFoldersCopyOrTheSideBySideOne) {
    EXPECT_TRUE(SearchFlagsSupported());
    const std::wstring manifest = rig::NewFolder(L"actctx") + L"\\app.manifest";
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\"><dependency>"
        "<dependentAssembly><assemblyIdentity type=\"win32\" name=\"Microsoft.Windows.Common-Controls\" "
        "version=\"6.0.0.0\" processorArchitecture=\"*\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\"/>"
        "</dependentAssembly></dependency></assembly>";
    {
        UniqueHandle file{::CreateFileW(manifest.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr)};
        DWORD written = 0;
        ASSERT_TRUE(::WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr));
    }
    ACTCTXW request{sizeof request};
    request.lpSource = manifest.c_str();
    HANDLE context = ::CreateActCtxW(&request);
    ASSERT_NE(context, INVALID_HANDLE_VALUE);
    ULONG_PTR cookie = 0;
    ASSERT_TRUE(::ActivateActCtx(context, &cookie));

    for (const bool searchFlags : {true, false}) {
        const char* way = searchFlags ? "with the search flags" : "by the full path";
        EXPECT_EQ(detail::LoadSystemDll(L"tolvaro_probe.dll", searchFlags), nullptr) << way;
        HMODULE shell = detail::LoadSystemDll(L"shell32.dll", searchFlags);
        ASSERT_NE(shell, nullptr) << way;
        EXPECT_NE(rig::ToUtf8(PathOf(shell)).find("system32"), std::string::npos)
            << way << ": " << rig::ToUtf8(PathOf(shell));
        ::FreeLibrary(shell);
        HMODULE controls = detail::LoadSystemDll(L"comctl32.dll", searchFlags);
        ASSERT_NE(controls, nullptr) << way;
        EXPECT_NE(rig::ToUtf8(PathOf(controls)).find("common-controls_6595b64144ccf1df_6"), std::string::npos)
            << way << ": " << rig::ToUtf8(PathOf(controls));
        ::FreeLibrary(controls);
    }
    ::DeactivateActCtx(0, cookie);
    ::ReleaseActCtx(context);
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
