#pragma once
#include <string_view>

namespace tolvaro {

// The one-line status text that the engine and the main window write.
class IStatusLine {
public:
    virtual ~IStatusLine() = default;
    virtual void SetSubCaption(std::wstring_view text) = 0;
};

}  // namespace tolvaro
