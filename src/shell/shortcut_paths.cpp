/*
 * Computes shortcut paths and texts from a folder and the product's identity, without touching the
 * disk. StartMenuPlaceFor looks the product code up through ProductFolderName and lists the
 * folders to make; DescribeShortcut builds the file name and the properties for the folder chosen.
 */
#include "shell/shortcut_paths.h"

#include <array>

namespace tolvaro::shell {
namespace {

constexpr std::array<ProductFolderRow, 8> kProductFolders{{
    {L"MyVestmoor:ZELQ", L"Quillmara"},
    {L"MyVestmoor:ZELP", L"Quillmara"},
    {L"MyVestmoor:ZELX", L"Quillmara"},
    {L"MyVestmoor:KORV", L"Brenholt"},
    {L"MyVestmoor:TASM", L"Carvessa"},
    {L"MyVestmoor:UDRA", L"Dunmirel"},
    {L"MyVestmoor:WIRN", L"Ostravel"},
    {L"MyVestmoor:YBEK", L"Sefralin"},
}};

}  // namespace

std::wstring WithoutTrailingBackslash(std::wstring path) {
    if (!path.empty() && path.back() == L'\\') path.pop_back();
    return path;
}

std::span<const ProductFolderRow> ProductFolderRows() { return kProductFolders; }

std::wstring ProductFolderName(std::wstring_view productCode) {
    for (const auto& row : kProductFolders)
        if (row.code == productCode) return std::wstring(row.subfolder);
    return {};
}

ShortcutPlan DescribeShortcut(std::wstring_view folder, const ProductIdentity& product) {
    ShortcutPlan plan;
    plan.workingFolder = product.programFolder;
    // A drive root ("C:\") already ends in its backslash.
    if (plan.workingFolder.empty() || plan.workingFolder.back() != L'\\') plan.workingFolder += L'\\';
    // With program folder "C:\Apps" and EXE name "Tool", the target is "C:\Apps\Tool.exe" and the
    // icon "C:\Apps\Tool.exe,0".
    plan.target = plan.workingFolder + product.exeName + L".exe";
    plan.iconLocation = plan.target + L",0";
    plan.file = std::wstring(folder) + L"\\" + product.productName + L".lnk";
    plan.description = product.comments;
    return plan;
}

std::optional<StartMenuPlace> StartMenuPlaceFor(std::wstring_view programsFolder, std::wstring_view productCode) {
    if (programsFolder.empty()) return std::nullopt;
    const std::wstring maker = std::wstring(programsFolder) + L"\\" + std::wstring(kMakerFolder);
    const std::wstring subfolder = ProductFolderName(productCode);
    // An unknown code puts the shortcut straight into the maker's folder.
    if (subfolder.empty()) return StartMenuPlace{{maker}, maker};
    // The outer folder comes first because EnsureFolder makes one level at a time, and the inner
    // one fails without it.
    return StartMenuPlace{{maker + L"\\", maker + L"\\" + subfolder}, maker + L"\\" + subfolder};
}

}  // namespace tolvaro::shell
