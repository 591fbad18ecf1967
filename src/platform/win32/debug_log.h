#pragma once
// Where the program goes on after a failed call, as ignore-and-continue asks,
// the call and its error still go to the debugger output in one line (file,
// line, call, error and its system text), so that a fault on a user's machine
// can be found with a debugger or a debug-output viewer (under Wine 8:
// WINEDEBUG=warn+seh). Nothing is shown to the user and no file is written.
#include <windows.h>

#include <string>
#include <string_view>

namespace tolvaro::win32 {

enum class ErrorKind { Win32, Hresult };

// The system's words for an error code, without the line break at their end; empty when it has none.
std::wstring SystemErrorText(unsigned long error);

// "Tolvaro: file(line): call: error 3: The system cannot find the path specified."
void LogFailure(const char* file, int line, std::wstring_view call, unsigned long error, ErrorKind kind);
void LogFailure(const char* file, int line, const char* call, unsigned long error, ErrorKind kind);

template <typename Result>
Result LogIfFalse(Result result, const char* file, int line, const char* call) {
    if (!result) LogFailure(file, line, call, ::GetLastError(), ErrorKind::Win32);
    return result;
}

inline HRESULT LogIfFailed(HRESULT result, const char* file, int line, const char* call) {
    if (FAILED(result)) LogFailure(file, line, call, static_cast<unsigned long>(result), ErrorKind::Hresult);
    return result;
}

}  // namespace tolvaro::win32

// The call's result passes through; a false one is logged with GetLastError.
#define TOLVARO_LOG_IF_FALSE(call) ::tolvaro::win32::LogIfFalse((call), __FILE__, __LINE__, #call)
// The HRESULT passes through; a failed one is logged.
#define TOLVARO_LOG_IF_FAILED(call) ::tolvaro::win32::LogIfFailed((call), __FILE__, __LINE__, #call)
// An error code the caller already has, with its own words for the call (with a path, say).
#define TOLVARO_LOG_ERROR(call, error) \
    ::tolvaro::win32::LogFailure(__FILE__, __LINE__, (call), (error), ::tolvaro::win32::ErrorKind::Win32)
