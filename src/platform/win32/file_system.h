#pragma once
// What a path names, from its attributes; any failure to read them reads as nothing there.
#include <windows.h>

#include <optional>
#include <string>

namespace tolvaro::win32 {

inline std::optional<DWORD> PathAttributes(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return attributes;
}

// A file or a folder of that name.
inline bool PathExists(const std::wstring& path) { return PathAttributes(path).has_value(); }

inline bool IsPlainFile(const std::wstring& path) {
    const auto attributes = PathAttributes(path);
    return attributes && !(*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

inline bool IsFolder(const std::wstring& path) {
    const auto attributes = PathAttributes(path);
    return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace tolvaro::win32
