#pragma once
// The layout grid of every list screen: lays the children of its object out as equal
// cells in rows (Horizontal) or columns (Vertical), or snaps each to the nearest cell
// corner (CellSnap), places the block by its pivot, and after every placement plays the
// configured staged reveal over the cells. The first activation lays out at once; a
// request (SetRequestArrange) lays out once in the next frame.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Widget.h"
#include "ui/framework/widgets/CellTween.h"

namespace engine {
class Panel;
class Transform;
}  // namespace engine

namespace ui {

enum class GridArrangement { Horizontal = 0, Vertical = 1, CellSnap = 2 };
enum class GridSorting { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };

class UIGrid : public engine::WidgetContainer {
public:
    static constexpr float kSpringStrength = 15.0f;
    static constexpr float kSnapDistanceSquared = 0.0001f;

    GridArrangement arrangement = GridArrangement::Horizontal;
    GridSorting sorting = GridSorting::None;
    engine::Pivot pivot = engine::Pivot::TopLeft;
    int32_t maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    bool animateSmoothly = false;
    bool hideInactive = false;
    bool keepWithinPanel = false;
    std::function<void()> onReposition;
    // Negative when a comes first.
    std::function<int(engine::Transform*, engine::Transform*)> onCustomSort;
    bool sorted = false;  // older layouts: sort alphabetically on the next layout
    CellTweenType ceilTweenType = CellTweenType::None;
    bool bDoTweenOnce = false;
    CeilTweenInfo ceilTweenInfo;

    virtual void Init();
    // Lays the cells out now.
    virtual void ArrangeCells();
    // True: lay out once in the next frame. False does nothing.
    void SetRequestArrange(bool value);
    bool ArrangePending() const { return arrangePending_; }
    bool InitDone() const { return initDone_; }
    engine::Panel* GetPanel() const { return panel_.Get(); }
    // A top-pivoted grid that scrolls in a clipping panel: moves it so its first cell sits
    // `margin` below the top of the clip region (clip centre + clip height / 2 - cell
    // height / 2 - margin). Other grids stay where they are; false then.
    bool PlaceFirstCellAtPanelTop(float margin);

    // The children a layout places, in layout order.
    std::vector<engine::Transform*> CollectCells() const;
    engine::Transform* CellAt(int index) const;
    int IndexOfCell(const engine::Transform* cell) const;
    void AddCell(engine::Transform* cell);
    void AddCell(engine::Transform* cell, bool sort);
    // Places the other cells as if this one were gone (it stays a child); false when it
    // is not a cell.
    bool RemoveCell(engine::Transform* cell);

    void Configure(const engine::Json& fields) override;

protected:
    void Start() override;
    void Update() override;
    // Order for Custom sorting without a comparer: a hook, nothing here.
    virtual void SortCells(std::vector<engine::Transform*>& cells) const { (void)cells; }
    virtual void PlaceCells(const std::vector<engine::Transform*>& cells);

private:
    void StartCellTween();
    void KeepWithinPanel(bool updateScrollBars);

    bool arrangePending_ = false;
    bool initDone_ = false;
    engine::Ref<engine::Panel> panel_;
};

}  // namespace ui
