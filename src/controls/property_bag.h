#pragma once
// The saved properties of a control, kept with its host window's design.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tolvaro::controls {

class PropertyBag {
public:
    using Value = std::variant<std::wstring, std::uint32_t>;

    PropertyBag() = default;
    PropertyBag(std::initializer_list<std::pair<std::wstring, Value>> entries);

    // A missing key, or one that holds the other kind of value, reads as the default.
    std::wstring ReadText(std::wstring_view key, std::wstring_view defaultValue) const;
    std::uint32_t ReadColour(std::wstring_view key, std::uint32_t defaultValue) const;

    // A value equal to its default is not stored (and an entry stored before goes).
    void WriteText(std::wstring_view key, std::wstring_view value, std::wstring_view defaultValue);
    void WriteColour(std::wstring_view key, std::uint32_t value, std::uint32_t defaultValue);

    bool Contains(std::wstring_view key) const { return Find(key) != nullptr; }
    std::size_t size() const { return entries_.size(); }

private:
    const Value* Find(std::wstring_view key) const;
    void Store(std::wstring_view key, Value value);
    void Erase(std::wstring_view key);

    // Keys as first written; they are compared without regard to case.
    std::vector<std::pair<std::wstring, Value>> entries_;
};

}  // namespace tolvaro::controls
