#pragma once
// Where the program's shortcuts go and what they hold, as plain path rules.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/product_identity.h"

namespace tolvaro::shell {

// The maker's folder inside the Start-menu programs folder.
inline constexpr std::wstring_view kMakerFolder = L"MyVestmoor";

// A special-folder path as the installer uses it: one trailing backslash removed.
std::wstring WithoutTrailingBackslash(std::wstring path);

struct ProductFolderRow {
    std::wstring_view code;       // the legal-trademarks value of a product
    std::wstring_view subfolder;  // its folder inside the maker's folder
};
// The maker's products; the first row whose code matches wins.
std::span<const ProductFolderRow> ProductFolderRows();
// Whole, exact, case-sensitive; the empty text when no row matches (no subfolder).
std::wstring ProductFolderName(std::wstring_view productCode);

// What WriteProgramShortcut writes into a folder.
struct ShortcutPlan {
    std::wstring file;           // folder\<product name>.lnk
    std::wstring workingFolder;  // the program folder with one trailing backslash
    std::wstring target;         // working folder, EXE name, ".exe"
    std::wstring iconLocation;   // the target's first icon
    int windowStyle = 1;         // normal window
    std::wstring description;    // the comments of the version block
};
ShortcutPlan DescribeShortcut(std::wstring_view folder, const ProductIdentity& product);

// Where "/link" puts the shortcut: the folders to make, in order, and the one it goes in.
struct StartMenuPlace {
    std::vector<std::wstring> foldersToEnsure;
    std::wstring shortcutFolder;
};
// Nothing without a programs folder: the paths would name the root of the current drive.
std::optional<StartMenuPlace> StartMenuPlaceFor(std::wstring_view programsFolder, std::wstring_view productCode);

}  // namespace tolvaro::shell
