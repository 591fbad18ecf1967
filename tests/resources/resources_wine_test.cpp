// What the built Tolvaro.exe carries: its icon groups in the order the shell
// sees them, its bitmaps, its manifest, and its version block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/product_identity_win32.h"
#include "platform/win32/unique_handle.h"
#include "rig/rig.h"
#include "rig/rig_paths.h"

namespace tolvaro {
namespace {

using win32::UniqueModule;

std::wstring NameOf(LPCWSTR name) {
    return IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : std::wstring(name);
}

BOOL CALLBACK AddName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names) {
    reinterpret_cast<std::vector<std::wstring>*>(names)->push_back(NameOf(name));
    return TRUE;
}

BOOL CALLBACK AddLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR languages) {
    reinterpret_cast<std::vector<WORD>*>(languages)->push_back(language);
    return TRUE;
}

#pragma pack(push, 2)
struct GroupEntry {
    BYTE width, height, colourCount, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

struct Image {
    int size;
    int bits;
    bool operator==(const Image&) const = default;
};

class TolvaroResources : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(exe) << "cannot load " << std::string(exePath.begin(), exePath.end()); }

    std::pair<const BYTE*, DWORD> Data(LPCWSTR type, LPCWSTR name) const {
        HRSRC found = ::FindResourceW(exe.get(), name, type);
        if (!found) return {nullptr, 0};
        return {static_cast<const BYTE*>(::LockResource(::LoadResource(exe.get(), found))),
                ::SizeofResource(exe.get(), found)};
    }
    std::vector<std::wstring> Names(LPCWSTR type) const {
        std::vector<std::wstring> names;
        ::EnumResourceNamesW(exe.get(), type, AddName, reinterpret_cast<LONG_PTR>(&names));
        return names;
    }
    std::vector<WORD> Languages(LPCWSTR type, LPCWSTR name) const {
        std::vector<WORD> languages;
        ::EnumResourceLanguagesW(exe.get(), type, name, AddLanguage, reinterpret_cast<LONG_PTR>(&languages));
        return languages;
    }
    // The group's images in stored order, each checked to be an uncompressed
    // bitmap followed by its mask; the 32 px, 32 bit image is kept.
    std::vector<Image> ImagesOf(LPCWSTR group, std::vector<BYTE>* large32 = nullptr) const {
        const std::wstring name = NameOf(group);
        const std::string label(name.begin(), name.end());
        std::vector<Image> images;
        const auto [data, size] = Data(RT_GROUP_ICON, group);
        if (!data || size < 6) return images;
        const WORD count = *reinterpret_cast<const WORD*>(data + 4);
        if (size < 6 + count * sizeof(GroupEntry)) return images;
        for (WORD i = 0; i < count; ++i) {
            GroupEntry entry;
            std::memcpy(&entry, data + 6 + i * sizeof(GroupEntry), sizeof entry);
            const auto [image, imageSize] = Data(RT_ICON, MAKEINTRESOURCEW(entry.id));
            if (!image || imageSize < sizeof(BITMAPINFOHEADER)) return {};
            BITMAPINFOHEADER header;
            std::memcpy(&header, image, sizeof header);
            const int side = entry.width ? entry.width : 256;
            EXPECT_EQ(header.biWidth, side) << label;
            EXPECT_EQ(header.biHeight, 2 * side) << label;  // colours and mask
            EXPECT_EQ(header.biBitCount, entry.bitCount) << label;
            EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB)) << label;
            const DWORD palette = header.biBitCount <= 8 ? (4u << header.biBitCount) : 0;
            const DWORD colours = (side * header.biBitCount + 31) / 32 * 4 * side;
            const DWORD mask = (side + 31) / 32 * 4 * side;
            EXPECT_EQ(imageSize, header.biSize + palette + colours + mask) << label;
            images.push_back({side, header.biBitCount});
            if (large32 && side == 32 && header.biBitCount == 32) large32->assign(image, image + imageSize);
        }
        return images;
    }

    std::wstring exePath = TOLVARO_EXE_PATH;
    UniqueModule exe{::LoadLibraryExW(exePath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)};
};

TEST_F(TolvaroResources, TheNamedIconGroupsStandBeforeTheNumberedOneWithSeticoFirst) {
    EXPECT_EQ(Names(RT_GROUP_ICON),
              (std::vector<std::wstring>{L"SETICO", L"ZDONATE", L"ZHELVIK", L"ZMYVMOOR", L"#1"}));
    for (const wchar_t* group : {L"SETICO", L"ZMYVMOOR", L"ZDONATE", L"ZHELVIK"})
        EXPECT_EQ(Languages(RT_GROUP_ICON, group), std::vector<WORD>{1033});
    EXPECT_EQ(Languages(RT_GROUP_ICON, MAKEINTRESOURCEW(1)), std::vector<WORD>{0});
}

TEST_F(TolvaroResources, EachGroupHoldsItsImagesInOrderAndHasArtworkOfItsOwn) {
    const std::vector<Image> modern{{48, 8}, {32, 8}, {24, 8}, {16, 8}, {48, 32}, {32, 32}, {24, 32}, {16, 32}};
    std::vector<std::vector<BYTE>> pictures;
    for (const wchar_t* group : {L"SETICO", L"ZMYVMOOR", L"ZDONATE", L"ZHELVIK"}) {
        const std::string label(group, group + wcslen(group));
        std::vector<BYTE> picture;
        EXPECT_EQ(ImagesOf(group, &picture), modern) << label;
        for (const auto& other : pictures) EXPECT_NE(picture, other) << label;
        pictures.push_back(std::move(picture));
    }
    EXPECT_EQ(ImagesOf(MAKEINTRESOURCEW(1)), (std::vector<Image>{{32, 1}, {32, 4}, {16, 4}}));
}

struct BitmapCase {
    const char* label;
    LPCWSTR name;
    int width, height;
};

void PrintTo(const BitmapCase& c, std::ostream* os) { *os << c.label; }

class TolvaroBitmap : public TolvaroResources, public ::testing::WithParamInterface<BitmapCase> {};

// Each picture is stored bottom-up at 24 bits, uncompressed, its rows padded
// to whole DWORDs and nothing else after them.
TEST_P(TolvaroBitmap, IsUncompressedBottomUpAt24BitsOfItsSize) {
    const BitmapCase& c = GetParam();
    const auto [data, size] = Data(RT_BITMAP, c.name);
    ASSERT_TRUE(data);
    BITMAPINFOHEADER header;
    ASSERT_GE(size, sizeof header);
    std::memcpy(&header, data, sizeof header);
    EXPECT_EQ(header.biSize, sizeof header);
    EXPECT_EQ(header.biWidth, c.width);
    EXPECT_EQ(header.biHeight, c.height);
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, 24);
    EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
    EXPECT_EQ(header.biClrUsed, 0u);
    EXPECT_EQ(size, sizeof header + (c.width * 24 + 31) / 32 * 4 * c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, TolvaroBitmap,
    ::testing::Values(BitmapCase{"Bitmap100", MAKEINTRESOURCEW(100), 42, 42},
                      BitmapCase{"ARDENO", L"ARDENO", 90, 90},
                      BitmapCase{"FLAG_MY", L"FLAG_MY", 44, 28},
                      BitmapCase{"FLAG_EN", L"FLAG_EN", 44, 28},
                      BitmapCase{"DONATION", L"DONATION", 42, 42},
                      BitmapCase{"ACCOUNT", L"ACCOUNT", 32, 32},
                      BitmapCase{"FLAG_MY_SMALL", L"FLAG_MY_SMALL", 22, 14},
                      BitmapCase{"DONATE", L"DONATE", 32, 32}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(TolvaroResources, TheManifestAsksForTheHighestLevelCommonControls6AndVistaToWindows11) {
    const auto [data, size] = Data(RT_MANIFEST, MAKEINTRESOURCEW(1));
    ASSERT_TRUE(data);
    const std::string manifest(reinterpret_cast<const char*>(data), size);
    for (const char* expected : {"level=\"highestAvailable\"", "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
                                 "{e2011457-1546-43c5-a5fe-008deee3d3f0}", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
                                 "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
                                 "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
        EXPECT_NE(manifest.find(expected), std::string::npos) << expected;
}

// The image of the program file, mapped but not run.
UniqueModule MapImage(const std::wstring& path) {
    return UniqueModule{::LoadLibraryExW(path.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES)};
}

const IMAGE_NT_HEADERS* HeadersOf(const UniqueModule& image) {
    const auto* base = reinterpret_cast<const BYTE*>(image.get());
    return reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
}

// The DLLs Windows loads with the program, before its window can open (in
// lower case), each with the functions imported from it by name.
struct ImportedDll {
    std::string name;
    std::vector<std::string> functions;
};
std::vector<ImportedDll> LoadTimeImports(const std::wstring& path) {
    std::vector<ImportedDll> dlls;
    const UniqueModule image = MapImage(path);
    if (!image) return dlls;
    const auto* base = reinterpret_cast<const BYTE*>(image.get());
    const IMAGE_DATA_DIRECTORY& directory = HeadersOf(image)->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!directory.VirtualAddress) return dlls;
    for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         entry->Name; ++entry) {
        ImportedDll dll{reinterpret_cast<const char*>(base + entry->Name), {}};
        for (char& c : dll.name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (auto* thunk = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + entry->OriginalFirstThunk);
             thunk->u1.AddressOfData; ++thunk)
            if (!IMAGE_SNAP_BY_ORDINAL(thunk->u1.Ordinal))
                dll.functions.emplace_back(
                    reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + thunk->u1.AddressOfData)->Name);
        dlls.push_back(std::move(dll));
    }
    return dlls;
}

// Only Windows' known DLLs, which the loader takes from the system folder; any
// other name it would look for in the program's folder first (a version.dll
// or comctl32.dll planted there would run elevated). The shell, COM and OLE
// automation, known as they are, are loaded by the commands that need them:
// the main window opens without paying for them.
TEST(TolvaroImports, OnlyKnownDllsAndNotTheShellComOrOleAutomation) {
    std::vector<std::string> imports;
    for (const auto& dll : LoadTimeImports(TOLVARO_EXE_PATH)) imports.push_back(dll.name);
    ASSERT_FALSE(imports.empty());
    // Known DLLs on every Windows from Vista on, but those loaded later.
    const std::vector<std::string> known = {"advapi32.dll", "comdlg32.dll", "gdi32.dll", "imm32.dll",
                                            "kernel32.dll", "msvcrt.dll",   "user32.dll"};
    for (const auto& name : imports)
        EXPECT_EQ(std::count(known.begin(), known.end(), name), 1) << name << " is not a known DLL, or not yet needed";
    for (const char* needed : {"kernel32.dll", "user32.dll"})
        EXPECT_EQ(std::count(imports.begin(), imports.end(), needed), 1) << needed;
    // Nor one behind the loader's back in a delay-load table.
    const UniqueModule image = MapImage(TOLVARO_EXE_PATH);
    ASSERT_TRUE(image);
    EXPECT_EQ(HeadersOf(image)->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT].Size, 0u);
}

// The stack protector's canary comes from RtlGenRandom, not from a crypto
// provider loaded before the first line (MinGW's libssp does that).
TEST(TolvaroImports, NoCryptoProviderAtStart) {
    std::vector<std::string> advapi;
    for (const auto& dll : LoadTimeImports(TOLVARO_EXE_PATH))
        if (dll.name == "advapi32.dll") advapi = dll.functions;
    EXPECT_EQ(std::count(advapi.begin(), advapi.end(), "SystemFunction036"), 1);
    for (const auto& name : advapi) EXPECT_NE(name.rfind("Crypt", 0), 0u) << name;
}

// Data execution prevention and address space layout randomisation (with the
// relocations the latter needs; high-entropy addresses are for 64-bit images
// only). No frame-based exception handlers, so none that a damaged stack
// names in the image is run. Aware of terminal services, so that on a Remote
// Desktop host Windows gives it the system's own Windows folder and not the
// user's private one; and for Windows 6.0 (Vista) on, as its manifest says.
TEST(TolvaroImage, AsksForDepAslrNoSehAndTerminalServerAwarenessAndWindows6) {
    const UniqueModule image = MapImage(TOLVARO_EXE_PATH);
    ASSERT_TRUE(image);
    const IMAGE_NT_HEADERS* headers = HeadersOf(image);
    const IMAGE_OPTIONAL_HEADER& header = headers->OptionalHeader;
    EXPECT_TRUE(header.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT);
    EXPECT_TRUE(header.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE);
    EXPECT_FALSE(headers->FileHeader.Characteristics & IMAGE_FILE_RELOCS_STRIPPED);
    EXPECT_GT(header.DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC].Size, 0u);
    EXPECT_TRUE(header.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_TERMINAL_SERVER_AWARE);
    EXPECT_TRUE(header.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NO_SEH);
    EXPECT_EQ(header.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
    EXPECT_EQ(header.MajorSubsystemVersion, 6);
    EXPECT_EQ(header.MinorSubsystemVersion, 0);
    EXPECT_EQ(header.MajorOperatingSystemVersion, 6);
    EXPECT_EQ(header.MinorOperatingSystemVersion, 0);
}

TEST(ProductIdentityOnWine, ReadsTolvarosVersionBlockAndPath) {
    const ProductIdentity id = rig::ReadProductIdentity(TOLVARO_EXE_PATH);
    EXPECT_EQ(id.productName, L"Tolvaro");
    EXPECT_EQ(id.fileDescription, L"Reset network settings");
    EXPECT_EQ(id.comments, L"Reset network settings");
    EXPECT_EQ(id.companyName, L"Pellorin Enterprise");
    EXPECT_EQ(id.legalCopyright, L"Copyright \u00A9 2026 Pellorin Enterprise. All rights reserved.");
    EXPECT_EQ(id.legalTrademarks, L"MyVestmoor:ZELQ");
    EXPECT_EQ(VersionText(id), L"1.0.812");
    EXPECT_EQ(id.exeName, L"Tolvaro");
    EXPECT_EQ(id.programFolder, TOLVARO_BUILD_DIR L"\\src");

    // The file version text and the block's language, as Explorer shows them.
    std::vector<BYTE> block = rig::VersionBlockOf(TOLVARO_EXE_PATH);
    ASSERT_FALSE(block.empty());
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length));
    ASSERT_GE(length, 4u);
    EXPECT_EQ(static_cast<const WORD*>(value)[0], 0x0409);
    ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\StringFileInfo\\040904B0\\FileVersion", &value, &length));
    EXPECT_STREQ(static_cast<const wchar_t*>(value), L"1.00.0812");
}

TEST(ProductIdentityOnWine, TheRunningProgramReadsItsOwnFile) {
    EXPECT_EQ(win32::CurrentProduct().exeName, L"resources_wine_tests");
    EXPECT_EQ(win32::CurrentProduct().programFolder, TOLVARO_BUILD_DIR L"\\tests\\resources");
}

}  // namespace
}  // namespace tolvaro
