#pragma once
// Small text helpers shared by the portable logic.
#include <string>
#include <string_view>

namespace tolvaro {

// folder + "\" + name, without doubling the backslash of a drive root such as "C:\".
inline std::wstring JoinPath(std::wstring_view folder, std::wstring_view name) {
    std::wstring path(folder);
    if (path.empty() || path.back() != L'\\') path += L'\\';
    path += name;
    return path;
}

// Trims space characters only, at both ends.
inline std::wstring TrimBlanks(std::wstring_view text) {
    const auto first = text.find_first_not_of(L' ');
    if (first == std::wstring_view::npos) return {};
    const auto last = text.find_last_not_of(L' ');
    return std::wstring(text.substr(first, last - first + 1));
}

// One argument of a command line as the usual argument rules read it back:
// in quotes, with the backslashes before a quote (and at the end) doubled.
inline std::wstring QuoteArgument(std::wstring_view argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count as such unless a quote follows them.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');  // before the closing quote
    quoted += L'"';
    return quoted;
}

// Explorer's command line, its program named in full, the folder quoted.
inline std::wstring ExplorerCommandLine(std::wstring_view explorerPath, std::wstring_view folder) {
    std::wstring line = QuoteArgument(explorerPath);
    if (!folder.empty()) line += L" " + QuoteArgument(folder);
    return line;
}

inline std::wstring Quoted(std::wstring_view text) {
    std::wstring quoted;
    quoted.reserve(text.size() + 2);
    quoted += L'"';
    quoted += text;
    quoted += L'"';
    return quoted;
}

}  // namespace tolvaro
