#pragma once
#include <string>

namespace tolvaro {

// What the program knows about itself: the version block's strings and numbers,
// and where the running file lives.
struct ProductIdentity {
    std::wstring productName;
    std::wstring fileDescription;
    std::wstring comments;
    std::wstring companyName;
    std::wstring legalCopyright;
    std::wstring legalTrademarks;  // doubles as the product code
    unsigned major = 0;
    unsigned minor = 0;
    unsigned revision = 0;
    std::wstring exeName;        // the running file's name without its extension
    std::wstring programFolder;  // no trailing backslash, except at a drive root
};

inline std::wstring VersionText(const ProductIdentity& id) {
    return std::to_wstring(id.major) + L"." + std::to_wstring(id.minor) + L"." +
           std::to_wstring(id.revision);
}

// Folder of a full file path, keeping the backslash only at a drive root ("C:\").
inline std::wstring FolderOfPath(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return {};
    if (slash == 2 && path.size() > 1 && path[1] == L':') return path.substr(0, 3);
    return path.substr(0, slash);
}

// File name of a full path without its extension.
inline std::wstring BaseNameOfPath(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos && dot != 0) name.erase(dot);
    return name;
}

}  // namespace tolvaro
