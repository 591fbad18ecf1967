#include "ui/built_controls.h"

namespace tolvaro::ui {

const BuiltControl* BuiltControls::Find(HWND hwnd) const {
    if (!hwnd) return nullptr;
    for (const BuiltControl& built : windows_)
        if (built.hwnd == hwnd) return &built;
    return nullptr;
}

const BuiltControl* BuiltControls::FindId(int id) const {
    for (const BuiltControl& built : windows_)
        if (built.design->id == id) return &built;
    return nullptr;
}

BuiltControl* BuiltControls::FindId(int id) {
    return const_cast<BuiltControl*>(static_cast<const BuiltControls*>(this)->FindId(id));
}

DrawnParts& BuiltControls::AddArea(HWND container, int containerId, const PictureHost& host) {
    areas_.push_back(std::make_unique<DrawnParts>(container, containerId, host));
    return *areas_.back();
}

DrawnParts* BuiltControls::PartsIn(HWND area) const {
    for (const auto& parts : areas_)
        if (parts->Area() == area) return parts.get();
    return nullptr;
}

DrawnPart* BuiltControls::Part(int id) const {
    for (const auto& parts : areas_)
        if (DrawnPart* part = parts->Find(id)) return part;
    return nullptr;
}

void BuiltControls::Clear() {
    windows_.clear();
    areas_.clear();
}

}  // namespace tolvaro::ui
