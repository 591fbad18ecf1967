#pragma once
// The narrow seam through which the engine reaches the operating system.
#include <cstdint>
#include <string>
#include <string_view>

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
inline constexpr std::uint32_t kServiceMarkedForDelete = 1072;
}  // namespace win_error

struct ProcessResult {
    bool started = false;
    std::uint32_t error = 0;     // why it did not start, or why waiting failed
    std::uint32_t exitCode = 0;  // valid when started and finished
    bool timedOut = false;
};

class IProcessRunner {
public:
    virtual ~IProcessRunner() = default;
    // Starts applicationName hidden with commandLine and waits for it to end.
    virtual ProcessResult RunHiddenAndWait(const std::wstring& applicationName,
                                           const std::wstring& commandLine) = 0;
};

enum class ServiceRequest { Stop, Start };

struct ServiceCallResult {
    bool managerOpened = false;
    std::uint32_t error = 0;  // 0 when the request was accepted
};

class IServiceManager {
public:
    virtual ~IServiceManager() = default;
    virtual ServiceCallResult Send(ServiceRequest request, const std::wstring& serviceName) = 0;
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
    bool wait = false;               // wait for the launched process to end
    std::uint32_t timeoutMs = 0;     // bound of that wait
};

class IShellLauncher {
public:
    virtual ~IShellLauncher() = default;
    virtual ProcessResult Launch(const ShellLaunch& launch) = 0;
};

// Asks the user whether to log off, and does it on Yes.
class ILogOffOffer {
public:
    virtual ~ILogOffOffer() = default;
    virtual void OfferLogOff() = 0;
};

}  // namespace tolvaro
