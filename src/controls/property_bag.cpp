/*
 * Keeps named values in a list searched from the front, with keys matched regardless of ASCII
 * case. Reads fall back to the caller's default, and writes store only what differs from it, so
 * both sides must pass the same default for a value to survive the round trip.
 */
#include "controls/property_bag.h"

#include <algorithm>

namespace tolvaro::controls {
namespace {

// Keys are plain ASCII names, so folding A-Z is enough and needs no locale.
wchar_t Folded(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

bool SameKey(std::wstring_view a, std::wstring_view b) {
    // The size test comes first because std::equal takes no end for b and would read past a
    // shorter one.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return Folded(x) == Folded(y); });
}

}  // namespace

PropertyBag::PropertyBag(std::initializer_list<std::pair<std::wstring, Value>> entries) {
    // Going through Store keeps keys unique: for "Size" then "SIZE", one entry remains, spelt
    // "Size" with the second value.
    for (const auto& [key, value] : entries) Store(key, value);
}

// The pointer refers into the list, so use it before the next Store or Erase.
const PropertyBag::Value* PropertyBag::Find(std::wstring_view key) const {
    for (const auto& entry : entries_) {
        if (SameKey(entry.first, key)) return &entry.second;
    }
    return nullptr;
}

void PropertyBag::Store(std::wstring_view key, Value value) {
    for (auto& entry : entries_) {
        if (SameKey(entry.first, key)) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::wstring(key), std::move(value));
}

void PropertyBag::Erase(std::wstring_view key) {
    std::erase_if(entries_, [key](const auto& entry) { return SameKey(entry.first, key); });
}

std::wstring PropertyBag::ReadText(std::wstring_view key, std::wstring_view defaultValue) const {
    const Value* value = Find(key);
    // A value of another type counts as absent; nothing is converted.
    const auto* text = value ? std::get_if<std::wstring>(value) : nullptr;
    return text ? *text : std::wstring(defaultValue);
}

std::uint32_t PropertyBag::ReadColour(std::wstring_view key, std::uint32_t defaultValue) const {
    const Value* value = Find(key);
    const auto* colour = value ? std::get_if<std::uint32_t>(value) : nullptr;
    return colour ? *colour : defaultValue;
}

void PropertyBag::WriteText(std::wstring_view key, std::wstring_view value, std::wstring_view defaultValue) {
    if (value == defaultValue) {
        Erase(key);
    } else {
        Store(key, std::wstring(value));
    }
}

void PropertyBag::WriteColour(std::wstring_view key, std::uint32_t value, std::uint32_t defaultValue) {
    // Erasing also drops an older value that would otherwise still be read. After writing 5 with
    // default 5, a read with default 7 returns 7.
    if (value == defaultValue) {
        Erase(key);
    } else {
        Store(key, value);
    }
}

}  // namespace tolvaro::controls
