/*
 * Builds the program's identity from the version resource already mapped with its module and from
 * its path. The first CurrentProduct call copies that resource, finds the path and hands both to
 * IdentityFromVersionBlock, which works on another file's block just as well. The strings and
 * numbers are found through the deferred VerQueryValueW, so the first query is what loads
 * version.dll. Nothing here reports an error: a piece that cannot be read leaves its field empty
 * or as ProductIdentity initialises it.
 */
#include "platform/win32/product_identity_win32.h"

#include <cstdio>
#include <vector>

#include "platform/win32/system_library.h"

namespace tolvaro::win32 {
namespace {

std::wstring QueryString(const std::vector<BYTE>& block, const wchar_t* translation, const wchar_t* key) {
    std::wstring path = std::wstring(L"\\StringFileInfo\\") + translation + L"\\" + key;
    void* value = nullptr;
    UINT length = 0;
    if (!deferred::VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) return {};
    // The value points into the block, so it is copied; the length counts characters, the closing
    // null among them, which the loop takes off.
    std::wstring text(static_cast<const wchar_t*>(value), length);
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    return text;
}

}  // namespace

ProductIdentity IdentityFromVersionBlock(const std::vector<BYTE>& block, const std::wstring& path) {
    ProductIdentity id;
    // Set before the block is looked at, so a file without a version resource still has its name
    // and folder.
    id.exeName = BaseNameOfPath(path);
    id.programFolder = FolderOfPath(path);
    if (block.empty()) return id;

    wchar_t translation[9] = L"040904B0";
    struct LangCodePage { WORD language, codePage; };
    LangCodePage* pairs = nullptr;
    UINT length = 0;
    // Only the first pair counts: language 0x0409 with code page 0x04B0 prints as 040904B0, eight
    // digits and the null that fill the array. A missing or short value keeps the default.
    if (deferred::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&pairs),
                         &length) && length >= sizeof(LangCodePage)) {
        std::swprintf(translation, 9, L"%04X%04X", pairs[0].language, pairs[0].codePage);
    }
    id.productName = QueryString(block, translation, L"ProductName");
    id.fileDescription = QueryString(block, translation, L"FileDescription");
    id.comments = QueryString(block, translation, L"Comments");
    id.companyName = QueryString(block, translation, L"CompanyName");
    id.legalCopyright = QueryString(block, translation, L"LegalCopyright");
    id.legalTrademarks = QueryString(block, translation, L"LegalTrademarks");

    VS_FIXEDFILEINFO* fixed = nullptr;
    if (deferred::VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed) {
        id.major = HIWORD(fixed->dwFileVersionMS);
        id.minor = LOWORD(fixed->dwFileVersionMS);
        id.revision = LOWORD(fixed->dwFileVersionLS);
    }
    return id;
}

namespace {

// The running file's own version resource: already mapped, so start-up does
// not open and map the file a second time to read it.
std::vector<BYTE> OwnVersionBlock() {
    const HMODULE module = ::GetModuleHandleW(nullptr);
    const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
    const HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const auto* data = loaded ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
    if (!data) return {};
    // A writable copy, with the room GetFileVersionInfoW would give it.
    std::vector<BYTE> block(data, data + ::SizeofResource(module, found));
    block.resize(block.size() * 2);
    return block;
}

}  // namespace

HINSTANCE ModuleInstance() { return ::GetModuleHandleW(nullptr); }

std::wstring ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        // A path cut short returns the full buffer size, so only a smaller length proves it whole;
        // otherwise 260 characters become 520, and so on.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);  // long paths beyond MAX_PATH
    }
}

const ProductIdentity& CurrentProduct() {
    static const ProductIdentity identity = IdentityFromVersionBlock(OwnVersionBlock(), ModulePath());
    return identity;
}

}  // namespace tolvaro::win32
