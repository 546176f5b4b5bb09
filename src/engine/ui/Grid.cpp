/*
 * Turns the children of one transform into an ordered list and moves each of them to its cell.
 * Every layout ends in Place: Reposition hands it the filtered, sorted list, and RemoveChild the
 * same list less one child. RequestReposition only raises a flag that the next Update answers, so
 * several requests before it cost one layout. GetChild and GetIndex count in that same list, which
 * is rebuilt at each call, so an index holds only until the children or their order change.
 */
#include "engine/ui/Grid.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Spring.h"

namespace engine {

std::vector<Transform*> Grid::GetChildList() const {
    std::vector<Transform*> list;
    for (Transform* t : transform().Children()) {
        if (hideInactive && !t->gameObject().ActiveSelf()) continue;
        if (t->gameObject().IsDestroyed()) continue;
        list.push_back(t);
    }
    // Unsorted cells keep the order of the transform's children. CellSnap derives a cell from the
    // child's own position, so sorting would change nothing there.
    if (sorting == GridSorting::None || arrangement == GridArrangement::CellSnap) return list;
    switch (sorting) {
        case GridSorting::Alphabetic:
            // The sort is stable, so children with equal names keep their order from one layout to
            // the next. Names compare character by character: "Item 10" comes before "Item 2".
            std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) { return a->gameObject().Name() < b->gameObject().Name(); });
            break;
        case GridSorting::Horizontal:
            std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) { return a->LocalPosition().x < b->LocalPosition().x; });
            break;
        case GridSorting::Vertical:
            // y grows upwards, so the greater y comes first and the list runs from top to bottom.
            std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) { return a->LocalPosition().y > b->LocalPosition().y; });
            break;
        case GridSorting::Custom:
            if (onCustomSort) std::stable_sort(list.begin(), list.end(), onCustomSort);
            break;
        case GridSorting::None:
            break;
    }
    return list;
}

Transform* Grid::GetChild(int index) const {
    auto list = GetChildList();
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

int Grid::GetIndex(const Transform* child) const {
    auto list = GetChildList();
    auto it = std::find(list.begin(), list.end(), child);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Grid::AddChild(Transform* child) {
    if (!child) return;
    child->SetParent(&transform(), false);
    Reposition();
}

// The child keeps its parent: only this layout leaves it out, and the others close the gap. A
// later Reposition gives it a cell again unless it has been moved away, destroyed or filtered out
// by then.
bool Grid::RemoveChild(Transform* child) {
    auto list = GetChildList();
    auto it = std::find(list.begin(), list.end(), child);
    if (it == list.end()) return false;
    list.erase(it);
    Place(list);
    return true;
}

void Grid::Reposition() { Place(GetChildList()); }

void Grid::Place(const std::vector<Transform*>& cells) {
    // Cleared before the work, so that a request made from onReposition survives until the next
    // Update.
    repositionNow_ = false;
    int x = 0, y = 0, maxX = 0, maxY = 0;
    std::vector<Vec3> targets;
    targets.reserve(cells.size());
    for (Transform* t : cells) {
        Vec3 p = t->LocalPosition();
        Vec3 target;
        if (arrangement == GridArrangement::CellSnap) {
            target = p;
            // With cells 200 wide, x = 330 is 1.65 cells, rounds to 2 and snaps to 400. An axis
            // whose cell size is not positive stays as it is, which also avoids dividing by zero.
            if (cellWidth > 0) target.x = cellWidth * static_cast<float>(RoundToInt(p.x / cellWidth));
            if (cellHeight > 0) target.y = cellHeight * static_cast<float>(RoundToInt(p.y / cellHeight));
        } else if (arrangement == GridArrangement::Horizontal) {
            target = {cellWidth * x, -cellHeight * y, p.z};
        } else {
            // x counts along a line and y counts the lines, so a vertical layout swaps them. With
            // maxPerLine 3 and cells of 200, the sixth child has x = 2, y = 1: (200, -400) here,
            // (400, -200) in rows.
            target = {cellWidth * y, -cellHeight * x, p.z};
        }
        targets.push_back(target);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    // maxX and maxY are the highest indices, not counts, so the pivot refers to the span between
    // cell origins. Three cells of 200 in a row with a pivot fraction of 0.5 give an offset of 200
    // and land at -200, 0 and 200.
    Vec2 offset;
    if (pivot != Pivot::TopLeft) {
        Vec2 f = PivotFraction(pivot);
        if (arrangement == GridArrangement::Horizontal) offset = {f.x * maxX * cellWidth, (1 - f.y) * -maxY * cellHeight};
        else offset = {f.x * maxY * cellWidth, (1 - f.y) * -maxX * cellHeight};
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        Vec3 target = targets[i] - Vec3{offset.x, offset.y, 0};
        if (animateSmoothly) {
            SpringPosition* sp = SpringPosition::Begin(cells[i]->gameObject(), target);
            sp->updateScrollView = true;
        } else {
            // A spring left running from an earlier animated layout would pull the cell away from
            // the position set here.
            if (auto* sp = cells[i]->gameObject().GetComponent<SpringPosition>()) sp->SetEnabled(false);
            cells[i]->SetLocalPosition(target);
        }
    }
    if (keepWithinPanel)
        if (Panel* panel = Panel::Find(transform())) {
            panel->ConstrainTargetToBounds(transform(), true);
            if (auto* sv = panel->gameObject().GetComponent<ScrollView>()) sv->UpdateScrollbars(true);
        }
    if (onReposition) onReposition();
}

// Only sets fields; the cells move at the next layout. A missing or unknown arrangement or sorting
// name keeps the current one.
void Grid::Configure(const Json& f) {
    std::string a = json::GetString(f, "arrangement");
    if (a == "Horizontal") arrangement = GridArrangement::Horizontal;
    else if (a == "Vertical") arrangement = GridArrangement::Vertical;
    else if (a == "CellSnap") arrangement = GridArrangement::CellSnap;
    std::string s = json::GetString(f, "sorting");
    if (s == "None") sorting = GridSorting::None;
    else if (s == "Alphabetic") sorting = GridSorting::Alphabetic;
    else if (s == "Horizontal") sorting = GridSorting::Horizontal;
    else if (s == "Vertical") sorting = GridSorting::Vertical;
    pivot = ParsePivot(json::Member(f, "pivot"), pivot);
    maxPerLine = json::GetInt(f, "maxPerLine", maxPerLine);
    cellWidth = json::GetFloat(f, "cellWidth", cellWidth);
    cellHeight = json::GetFloat(f, "cellHeight", cellHeight);
    animateSmoothly = json::GetBool(f, "animateSmoothly", animateSmoothly);
    hideInactive = json::GetBool(f, "hideInactive", hideInactive);
    keepWithinPanel = json::GetBool(f, "keepWithinPanel", keepWithinPanel);
}

void Grid::Start() {
    started_ = true;
    Reposition();
}

void Grid::Update() {
    if (repositionNow_) Reposition();
}

}  // namespace engine
