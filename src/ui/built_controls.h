#pragma once
// What a designed window has built of its table: the controls with windows
// of their own, and for each container that draws parts, its list of them;
// and how each is found, by its window or by its id.
#include <windows.h>

#include <memory>
#include <vector>

#include "ui/custom_control.h"
#include "ui/design.h"
#include "ui/drawn_part.h"
#include "ui/picture_control.h"

namespace tolvaro::ui {

// A control with a window of its own.
struct BuiltControl {
    const ControlDesign* design;
    HWND hwnd;
    HBRUSH back;  // null: the kind's default
    ExactTwipRect place;  // where it stands now, in its container
    std::unique_ptr<PictureControl> picture;
    CustomControl* custom;  // the window's own, for kind Custom
};

class BuiltControls {
public:
    // In the order they were made.
    std::vector<BuiltControl>& Windows() { return windows_; }
    const std::vector<BuiltControl>& Windows() const { return windows_; }
    void Add(BuiltControl control) { windows_.push_back(std::move(control)); }
    void Reserve(std::size_t count) { windows_.reserve(count); }
    const BuiltControl* Find(HWND hwnd) const;
    const BuiltControl* FindId(int id) const;
    BuiltControl* FindId(int id);

    // The parts of a container, kept at one address while the window lives
    // (screen readers' objects read them).
    DrawnParts& AddArea(HWND container, int containerId, const PictureHost& host);
    const std::vector<std::unique_ptr<DrawnParts>>& Areas() const { return areas_; }
    DrawnParts* PartsIn(HWND area) const;
    DrawnPart* Part(int id) const;

    // Built, with a window or as a part.
    bool Has(int id) const { return FindId(id) || Part(id); }
    void Clear();

private:
    std::vector<BuiltControl> windows_;
    std::vector<std::unique_ptr<DrawnParts>> areas_;
};

}  // namespace tolvaro::ui
