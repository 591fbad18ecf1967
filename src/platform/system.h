#pragma once
// The narrow seam through which the engine reaches the operating system.
#include <cstdint>
#include <memory>
#include <string>

namespace tolvaro {

// Numeric Windows error codes the portable logic needs to tell outcomes apart.
namespace win_error {
inline constexpr std::uint32_t kFileNotFound = 2;
inline constexpr std::uint32_t kPathNotFound = 3;
inline constexpr std::uint32_t kAccessDenied = 5;
inline constexpr std::uint32_t kInvalidName = 123;
inline constexpr std::uint32_t kBadExeFormat = 193;
inline constexpr std::uint32_t kDependentServicesRunning = 1051;
inline constexpr std::uint32_t kServiceAlreadyRunning = 1056;
inline constexpr std::uint32_t kServiceDisabled = 1058;
inline constexpr std::uint32_t kServiceDoesNotExist = 1060;
inline constexpr std::uint32_t kServiceCannotAcceptControl = 1061;
inline constexpr std::uint32_t kServiceNotActive = 1062;
inline constexpr std::uint32_t kServiceSpecificError = 1066;
inline constexpr std::uint32_t kServiceMarkedForDelete = 1072;
}  // namespace win_error

struct ProcessResult {
    bool started = false;
    std::uint32_t error = 0;     // why it did not start, or why waiting failed
    std::uint32_t exitCode = 0;  // valid when started and finished
    bool timedOut = false;
};

// What stands at a name a tool is to write, once the program has cleared it.
enum class NameState {
    Clear,           // nothing, or what stood there may be written over
    FolderInTheWay,  // a folder: reported, never deleted
    Linked,          // a file with a second name, which a write would reach as well
    Failed,          // it could not be read or removed
};

// Keeps a name for the file under it while it lives: nothing can remove,
// rename or replace it (a log: the tool may still open it to read and write;
// the snapshot: others may only read it).
class INameHold {
public:
    virtual ~INameHold() = default;
};

// A tool's standard output, written into a file made anew for it.
struct ToolOutputRun {
    NameState file = NameState::Clear;  // Clear: made anew; the tool runs only then
    std::uint32_t fileError = 0;        // why the file could not be made (Failed)
    ProcessResult process;
    std::uint64_t size = 0;             // what the tool wrote into the file
    std::wstring errorText;             // the system's words for fileError or process.error
    std::shared_ptr<INameHold> hold;    // the file written, held sharing reading only, when it was made
};

// The log a tool is to write by its name, ready for it.
struct HeldLog {
    NameState state = NameState::Clear;  // Clear: ready and held; the tool runs only then
    std::uint32_t error = 0;             // why it could not be made ready (Failed, Linked)
    std::unique_ptr<INameHold> hold;     // set when Clear
};

class IProcessRunner {
public:
    virtual ~IProcessRunner() = default;
    // Starts applicationName hidden with commandLine in that folder and waits for it to end.
    virtual ProcessResult RunHiddenAndWait(const std::wstring& applicationName, const std::wstring& commandLine,
                                           const std::wstring& folder) = 0;
    // The same, bounded by timeoutMs, with the standard output going into outputFile:
    // what stood at that name is removed (never what a link points to), and the file made anew.
    virtual ToolOutputRun RunHiddenIntoFile(const std::wstring& applicationName, const std::wstring& commandLine,
                                            const std::wstring& folder, const std::wstring& outputFile,
                                            std::uint32_t timeoutMs) = 0;
    // Before a tool writes a log of its own by that name: a plain file there (one
    // name, no reparse point) is kept, anything else but a folder replaced by a new
    // empty file (never written through), and the name held for the tool.
    virtual HeldLog HoldLog(const std::wstring& path) = 0;
};

enum class ServiceRequest { Stop, Start };

struct ServiceCallResult {
    bool managerOpened = false;
    std::uint32_t error = 0;  // 0 when the request was accepted
};

// A service's current state, numbered as Windows numbers them.
enum class ServiceState : std::uint32_t {
    Stopped = 1,
    StartPending = 2,
    StopPending = 3,
    Running = 4,
    ContinuePending = 5,
    PausePending = 6,
    Paused = 7,
};

struct ServiceStateRead {
    bool read = false;
    std::uint32_t error = 0;  // why it could not be read
    ServiceState state = ServiceState::Stopped;
    std::uint32_t exitCode = 0;         // Windows' code of its last stop
    std::uint32_t specificExitCode = 0; // the service's own, where exitCode is kServiceSpecificError
};

class IServiceManager {
public:
    virtual ~IServiceManager() = default;
    virtual ServiceCallResult Send(ServiceRequest request, const std::wstring& serviceName) = 0;
    // What state the service is in now; not read (and the failure traced) where Windows refuses.
    virtual ServiceStateRead ReadState(const std::wstring& serviceName) = 0;
};

// The clock and event loop behind the paced pause.
class IPauseHost {
public:
    virtual ~IPauseHost() = default;
    virtual std::uint32_t TickCount() = 0;
    virtual void HandlePendingEvents() = 0;
    // Sleeps until a new window event arrives or the time is up.
    virtual void WaitForEvents(std::uint32_t timeoutMs) = 0;
};

struct ShellLaunch {
    std::wstring file;
    std::wstring parameters;
    std::wstring directory;
    bool visible = false;
};

class IShellLauncher {
public:
    virtual ~IShellLauncher() = default;
    virtual ProcessResult Launch(const ShellLaunch& launch) = 0;
};

}  // namespace tolvaro
