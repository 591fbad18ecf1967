/*
 * Turns a failed call into one line of debugger output. The narrow overload widens its call text
 * and passes it to the wide one, which adds place, code and system words.
 */
#include "platform/win32/debug_log.h"

#include <cwchar>
#include <string>

namespace tolvaro::win32 {
namespace {

// Each byte becomes the wide character of the same value, with no code page involved. Going
// through unsigned char keeps 0xE9 at 0x00E9 instead of sign-extending it to 0xFFE9.
std::wstring Widen(const char* text) {
    std::wstring wide;
    for (; *text; ++text) wide += static_cast<wchar_t>(static_cast<unsigned char>(*text));
    return wide;
}

}  // namespace

std::wstring SystemErrorText(unsigned long error) {
    wchar_t buffer[256] = L"";
    DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                    buffer, 256, nullptr);
    while (length > 0 && (buffer[length - 1] == L'\r' || buffer[length - 1] == L'\n' || buffer[length - 1] == L' '))
        --length;
    return std::wstring(buffer, length);
}

void LogFailure(const char* file, int line, std::wstring_view call, unsigned long error, ErrorKind kind) {
    // Ends just past the last separator of either kind: src/platform/x.cpp is logged as x.cpp.
    const char* name = file;
    for (const char* c = file; *c; ++c)
        if (*c == '/' || *c == '\\') name = c + 1;
    wchar_t code[32];
    if (kind == ErrorKind::Hresult) std::swprintf(code, 32, L"0x%08lX", error);
    else std::swprintf(code, 32, L"error %lu", error);
    std::wstring text = L"Tolvaro: " + Widen(name) + L"(" + std::to_wstring(line) + L"): ";
    text.append(call);
    text += L": ";
    text += code;
    if (const std::wstring words = SystemErrorText(error); !words.empty()) text += L": " + words;
    text += L"\n";
    ::OutputDebugStringW(text.c_str());
}

void LogFailure(const char* file, int line, const char* call, unsigned long error, ErrorKind kind) {
    LogFailure(file, line, Widen(call), error, kind);
}

}  // namespace tolvaro::win32
