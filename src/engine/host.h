#pragma once
// What the engine asks of the window that runs a programme.
#include <string>
#include <string_view>

namespace tolvaro::engine {

// The one-line status text that each step of a programme writes.
class IStatusLine {
public:
    virtual ~IStatusLine() = default;
    virtual void SetSubCaption(std::wstring_view text) = 0;
};

// Asked when the current settings could not be saved; true to reset all the same.
class ISnapshotConsent {
public:
    virtual ~ISnapshotConsent() = default;
    virtual bool ResetWithoutSnapshot(const std::wstring& why) = 0;
};

// Asks the user whether to log off, and does it on Yes.
class ILogOffOffer {
public:
    virtual ~ILogOffOffer() = default;
    virtual void OfferLogOff() = 0;
};

}  // namespace tolvaro::engine
