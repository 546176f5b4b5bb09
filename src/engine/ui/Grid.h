#pragma once
// Lays the children of its object out as equal cells: rows (Horizontal) or columns
// (Vertical) of at most maxPerLine cells, or each child snapped to the nearest cell
// corner (CellSnap). The block is placed by the pivot; children can be sorted first.

#include <functional>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

enum class GridArrangement { Horizontal, Vertical, CellSnap };
enum class GridSorting { None, Alphabetic, Horizontal, Vertical, Custom };

class Grid : public WidgetContainer {
public:
    GridArrangement arrangement = GridArrangement::Horizontal;
    GridSorting sorting = GridSorting::None;
    Pivot pivot = Pivot::TopLeft;
    int maxPerLine = 0;  // 0: one unbroken line
    float cellWidth = 200;
    float cellHeight = 200;
    bool animateSmoothly = false;  // cells move by a spring instead of jumping
    bool hideInactive = false;     // inactive children take no cell
    bool keepWithinPanel = false;  // the panel pushes the grid back into view after a layout
    std::function<void()> onReposition;
    std::function<bool(Transform*, Transform*)> onCustomSort;  // "a before b"

    // Lays the cells out now.
    void Reposition();
    // Lays the cells out in the next Update.
    void RequestReposition() { repositionNow_ = true; SetEnabled(true); }
    // The children a layout places, in layout order.
    std::vector<Transform*> GetChildList() const;
    Transform* GetChild(int index) const;
    int GetIndex(const Transform* child) const;
    void AddChild(Transform* child);
    bool RemoveChild(Transform* child);

    void Configure(const Json& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Place(const std::vector<Transform*>& cells);
    bool repositionNow_ = false;
    bool started_ = false;
};

}  // namespace engine
