/*
 * Lays out the children of a grid object. A layout collects the cells in order, gives each a
 * position, shifts the block for the pivot, keeps it within the panel if asked to, and starts the
 * reveal. Start lays out at once and then disables the component; SetRequestArrange enables it
 * again, so that Update does one layout and disables it once more. AddCell and RemoveCell place
 * the cells immediately without that detour. Positions have y pointing up, so later lines get a
 * more negative y.
 */
#include "ui/framework/widgets/UIGrid.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Spring.h"

namespace ui {

namespace {
// Reads an enum given as a number or as a name. The names must stand in the order of the enum's
// values, because the index of a match becomes the value: "CellSnap" is third in its list and
// gives 2. A missing key, an unknown name or a number out of range keeps the fallback.
template <typename E>
E ReadEnum(const engine::Json& fields, std::string_view key, E fallback, std::initializer_list<const char*> names) {
    const engine::Json& v = engine::json::Member(fields, key);
    int index = 0;
    if (v.is_number_integer()) {
        int n = v.get<int>();
        return n >= 0 && n < static_cast<int>(names.size()) ? static_cast<E>(n) : fallback;
    }
    if (!v.is_string()) return fallback;
    for (const char* name : names) {
        if (v.get<std::string>() == name) return static_cast<E>(index);
        ++index;
    }
    return fallback;
}
}  // namespace

void UIGrid::Init() {
    initDone_ = true;
    panel_ = engine::Ref<engine::Panel>(engine::Panel::Find(transform()));
}

void UIGrid::SetRequestArrange(bool value) {
    if (!value) return;
    arrangePending_ = true;
    SetEnabled(true);
}

// The sorts are stable, so cells that compare equal keep their child order. Vertical puts the
// larger y first, which is top to bottom. CellSnap is not sorted, since each cell's place follows
// from its own position.
std::vector<engine::Transform*> UIGrid::CollectCells() const {
    std::vector<engine::Transform*> cells;
    for (engine::Transform* t : transform().Children()) {
        if (t->gameObject().IsDestroyed()) continue;
        if (hideInactive && !t->gameObject().ActiveSelf()) continue;
        cells.push_back(t);
    }
    if (sorting == GridSorting::None || arrangement == GridArrangement::CellSnap) return cells;
    switch (sorting) {
        case GridSorting::Alphabetic:
            std::stable_sort(cells.begin(), cells.end(),
                             [](engine::Transform* a, engine::Transform* b) { return a->gameObject().Name() < b->gameObject().Name(); });
            break;
        case GridSorting::Horizontal:
            std::stable_sort(cells.begin(), cells.end(),
                             [](engine::Transform* a, engine::Transform* b) { return a->LocalPosition().x < b->LocalPosition().x; });
            break;
        case GridSorting::Vertical:
            std::stable_sort(cells.begin(), cells.end(),
                             [](engine::Transform* a, engine::Transform* b) { return a->LocalPosition().y > b->LocalPosition().y; });
            break;
        case GridSorting::Custom:
            if (onCustomSort)
                std::stable_sort(cells.begin(), cells.end(), [this](engine::Transform* a, engine::Transform* b) { return onCustomSort(a, b) < 0; });
            else
                SortCells(cells);
            break;
        case GridSorting::None:
            break;
    }
    return cells;
}

engine::Transform* UIGrid::CellAt(int index) const {
    std::vector<engine::Transform*> cells = CollectCells();
    return index >= 0 && index < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(index)] : nullptr;
}

int UIGrid::IndexOfCell(const engine::Transform* cell) const {
    std::vector<engine::Transform*> cells = CollectCells();
    auto it = std::find(cells.begin(), cells.end(), cell);
    return it == cells.end() ? -1 : static_cast<int>(it - cells.begin());
}

void UIGrid::AddCell(engine::Transform* cell) {
    if (!cell) return;
    cell->SetParent(&transform(), false);
    PlaceCells(CollectCells());
}

void UIGrid::AddCell(engine::Transform* cell, bool sort) {
    (void)sort;
    AddCell(cell);
}

// The next full layout gives the cell a slot again, unless it has left the grid by then or is
// inactive with hideInactive set.
bool UIGrid::RemoveCell(engine::Transform* cell) {
    std::vector<engine::Transform*> cells = CollectCells();
    auto it = std::find(cells.begin(), cells.end(), cell);
    if (it == cells.end()) return false;
    cells.erase(it);
    PlaceCells(cells);
    return true;
}

// x counts within a line and y counts lines. With three per line and 200 x 200 cells, the sixth
// cell has x = 2 and y = 1: (400, -200) when Horizontal, (200, -400) when Vertical. A maxPerLine
// of 0 keeps all cells in one line.
void UIGrid::PlaceCells(const std::vector<engine::Transform*>& cells) {
    arrangePending_ = false;
    int x = 0, y = 0, maxX = 0, maxY = 0;
    for (engine::Transform* t : cells) {
        engine::Vec3 p = t->LocalPosition();
        engine::Vec3 target{0, 0, p.z};
        if (arrangement == GridArrangement::CellSnap) {
            target = p;
            // A width of 0 leaves x as it is and avoids the division; with 200, x = 330 is 1.65
            // cells and snaps to 400.
            if (cellWidth > 0) target.x = cellWidth * static_cast<float>(engine::RoundToInt(p.x / cellWidth));
            if (cellHeight > 0) target.y = cellHeight * static_cast<float>(engine::RoundToInt(p.y / cellHeight));
        } else if (arrangement == GridArrangement::Horizontal) {
            target = {cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), p.z};
        } else {
            target = {cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), p.z};
        }
        // Under a pivot other than TopLeft the target still lacks the shift made below, so the
        // distance to it decides nothing and the cell springs in any case. Under TopLeft a cell
        // less than 0.01 from its target is simply set there.
        const bool spring = animateSmoothly && (pivot != engine::Pivot::TopLeft || (p - target).SqrLength() >= kSnapDistanceSquared);
        if (spring) {
            engine::SpringPosition* sp = engine::SpringPosition::Begin(t->gameObject(), target, kSpringStrength);
            sp->updateScrollView = true;
            sp->ignoreTimeScale = true;
        } else {
            t->SetLocalPosition(target);
        }
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        ++x;
        if (maxPerLine > 0 && x >= maxPerLine) {
            x = 0;
            ++y;
        }
    }
    if (pivot != engine::Pivot::TopLeft) {
        engine::Vec2 f = engine::PivotFraction(pivot);
        const float px = engine::Clamp01(f.x), py = engine::Clamp01(f.y);
        float fx = 0, fy = 0;
        if (arrangement == GridArrangement::Horizontal) {
            // Five cells of width 24 in one row span 0 to 96; at a fraction of 0.5, fx is 48 and
            // they end up from -48 to 48. fy is zero or negative for a positive cell height, so
            // subtracting it moves the block up.
            fx = px * static_cast<float>(maxX) * cellWidth;
            fy = (1 - py) * (-static_cast<float>(maxY) * cellHeight);
        } else {
            fx = px * static_cast<float>(maxY) * cellWidth;
            fy = (1 - py) * (-static_cast<float>(maxX) * cellHeight);
        }
        for (engine::Transform* t : cells) {
            // A springing cell has not arrived yet: the shift goes to its target, since the spring
            // would pull a shifted position back.
            if (auto* sp = t->gameObject().GetComponent<engine::SpringPosition>()) {
                sp->SetEnabled(false);
                sp->target.x -= fx;
                sp->target.y -= fy;
                sp->SetEnabled(true);
            } else {
                engine::Vec3 p = t->LocalPosition();
                t->SetLocalPosition({p.x - fx, p.y - fy, p.z});
            }
        }
    }
    KeepWithinPanel(false);
    if (onReposition) onReposition();
    StartCellTween();
}

void UIGrid::KeepWithinPanel(bool updateScrollBars) {
    if (!keepWithinPanel) return;
    engine::Panel* panel = panel_.Get();
    if (!panel) return;
    panel->ConstrainTargetToBounds(transform(), true);
    if (!updateScrollBars) return;
    if (auto* scroll = panel->gameObject().GetComponent<engine::ScrollView>()) scroll->UpdateScrollbars(true);
}

void UIGrid::ArrangeCells() {
    if (!initDone_ && gameObject().ActiveInHierarchy()) Init();
    if (sorted) {
        // Cleared first, so the older flag acts once; an explicit sorting wins over it.
        sorted = false;
        if (sorting == GridSorting::None) sorting = GridSorting::Alphabetic;
    }
    PlaceCells(CollectCells());
    KeepWithinPanel(true);
    if (onReposition) onReposition();
}

void UIGrid::StartCellTween() {
    if (CellTween* reveal = GetOrAddCellTween(gameObject(), ceilTweenType))
        reveal->Play(ceilTweenInfo.ceilTweenDuration, ceilTweenInfo.ceilTweenInterval, true);
    else
        return;
    // Reached only when a reveal was played, so a layout without one does not use up the single
    // play.
    if (bDoTweenOnce) ceilTweenType = CellTweenType::None;
}

void UIGrid::Start() {
    if (!initDone_) Init();
    const bool smooth = animateSmoothly;
    animateSmoothly = false;
    ArrangeCells();
    animateSmoothly = smooth;
    SetEnabled(false);
}

void UIGrid::Update() {
    ArrangeCells();
    SetEnabled(false);
}

void UIGrid::Configure(const engine::Json& f) {
    arrangement = ReadEnum(f, "arrangement", arrangement, {"Horizontal", "Vertical", "CellSnap"});
    sorting = ReadEnum(f, "sorting", sorting, {"None", "Alphabetic", "Horizontal", "Vertical", "Custom"});
    pivot = engine::ParsePivot(engine::json::Member(f, "pivot"), pivot);
    maxPerLine = engine::json::GetInt(f, "maxPerLine", maxPerLine);
    cellWidth = engine::json::GetFloat(f, "cellWidth", cellWidth);
    cellHeight = engine::json::GetFloat(f, "cellHeight", cellHeight);
    animateSmoothly = engine::json::GetBool(f, "animateSmoothly", animateSmoothly);
    hideInactive = engine::json::GetBool(f, "hideInactive", hideInactive);
    keepWithinPanel = engine::json::GetBool(f, "keepWithinPanel", keepWithinPanel);
    sorted = engine::json::GetBool(f, "sorted", sorted);
    ceilTweenType = ParseCellTweenType(engine::json::Member(f, "ceilTweenType"), ceilTweenType);
    bDoTweenOnce = engine::json::GetBool(f, "bDoTweenOnce", bDoTweenOnce);
    ceilTweenInfo = ParseCeilTweenInfo(engine::json::Member(f, "ceilTweenInfo"), ceilTweenInfo);
}

}  // namespace ui

namespace ui {

bool UIGrid::PlaceFirstCellAtPanelTop(float margin) {
    const engine::Panel* panel = GetPanel();
    // The panel is looked up by Init, so a call before that returns false.
    if (!panel || !panel->HasClipping() || pivot != engine::Pivot::Top) return false;
    engine::Transform& t = transform();
    const engine::Vec3 p = t.LocalPosition();
    // With a clip height of 470 centred on 0, cells of 94 and a margin of 10, y is 235 - 47 - 10 =
    // 178.
    t.SetLocalPosition({p.x, panel->ClipCenter().y + (panel->ClipSize().y * 0.5f - cellHeight * 0.5f) - margin, p.z});
    return true;
}

}  // namespace ui
