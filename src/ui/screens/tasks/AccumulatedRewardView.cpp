/*
 * Fills the main task panel and animates its accumulated reward bar. Refresh redraws the bar's
 * numbers, throws away the old task rows and builds new ones from the company's current tasks,
 * giving each row this view as its owner so that it can ask for a new list.
 * RefreshAccumulateReward only sets the start, target and speed of the bar; Update then moves it
 * frame by frame until the target is reached. ConfigureFields stores the template's label paths,
 * which Awake resolves and Start translates.
 */
#include "ui/screens/tasks/AccumulatedRewardView.h"

#include <cmath>

#include "config/PeopleRecords.h"
#include "engine/base/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewUser.h"
#include "ui/common/UiHost.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"
#include "ui/framework/widgets/UIGrid.h"
#include "ui/screens/tasks/TaskRewardFrame.h"

namespace tasks {

namespace {

using ui::binding::Part;
using ui::binding::SetText;
using ui::binding::Show;

using Widget = AccumulatedRewardView::Widget;
using Member = Widget AccumulatedRewardView::*;

// Pairs each widget name of the template with the member that receives it; a new widget field
// needs an entry here, or BindAll leaves it unbound.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = AccumulatedRewardView;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"sp_progress", &V::sp_progress},       {"lb_progress", &V::lb_progress}, {"sp_rewardIcon", &V::sp_rewardIcon},
        {"lb_rewardCount", &V::lb_rewardCount}, {"itemGrid", &V::itemGrid},
    };
    return fields;
}

// The kinds of which the panel lists two at most.
constexpr int32_t kFirstGroupKind = 14;
// Both ends belong to the group: 14 and 23 count, 13 and 24 do not.
constexpr int32_t kLastGroupKind = 23;

bool InGroup(const config::MainTaskConfig& task) { return task.category >= kFirstGroupKind && task.category <= kLastGroupKind; }

}  // namespace

void AccumulatedRewardView::ConfigureFields(const engine::Json& fields) {
    itemPrefab = engine::json::GetString(fields, "itemPrefab", itemPrefab);
    labelPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

void AccumulatedRewardView::Awake() {
    BindAll(*this, WidgetFields());
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
}

void AccumulatedRewardView::Start() {
    ui::binding::LocalizeLabels(lb_localizations);
    Refresh();
}

// Names missing from the table go on to Behaviour, so the base class's messages keep working.
bool AccumulatedRewardView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<AccumulatedRewardView> table{
        {std::string(TaskRewardFrame::kViewRefresh), &AccumulatedRewardView::Refresh},
        {std::string(TaskRewardFrame::kViewRefreshAccumulate), &AccumulatedRewardView::RefreshAccumulateReward},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

// Keeps the given order and skips null entries. Kinds 14, 15, 20, 3, 5 give 14, 15, 3, 5: the
// third of the group is passed over without using up one of the four places.
std::vector<const config::MainTaskConfig*> AccumulatedRewardView::ShownTasks(
    const std::vector<const config::MainTaskConfig*>& current) {
    std::vector<const config::MainTaskConfig*> shown;
    int32_t ofGroup = 0;
    for (const config::MainTaskConfig* task : current) {
        if (!task) continue;
        if (static_cast<int32_t>(shown.size()) >= kShownTasks) break;
        if (InGroup(*task)) {
            if (ofGroup >= kShownOfGroup) continue;
            ++ofGroup;
        }
        shown.push_back(task);
    }
    return shown;
}

// Nine equal steps lead from 52 to 400, each 348 / 9 = 38.67 wide, rounded down at the end: 1
// claimed gives 52, 4 give 52 + 116 = 168, and 9 give 361.
int32_t AccumulatedRewardView::BarWidth(int32_t claimed) {
    return static_cast<int32_t>(std::floor(static_cast<double>(maxWidth - minWidth) / 9.0 * (claimed - 1) + minWidth));
}

// Rows that Refresh has replaced may still hang under the grid until the frame ends, so destroyed
// children are left out.
std::vector<ui::TaskItem*> AccumulatedRewardView::Rows() const {
    std::vector<ui::TaskItem*> rows;
    engine::GameObject* grid = itemGrid.Get();
    if (!grid) return rows;
    for (engine::Transform* child : grid->transform().Children())
        if (!child->gameObject().IsDestroyed())
            if (auto* row = child->gameObject().GetComponent<ui::TaskItem>()) rows.push_back(row);
    return rows;
}

// The bar comes first, so it is updated even when the grid or the company is missing and the list
// cannot be built.
void AccumulatedRewardView::Refresh() {
    RefreshAccumulateReward();
    auto* grid = Part<ui::UIGrid>(itemGrid);
    const model::CompanyController* company = ui::UiServices::Company();
    if (!grid || !company) return;
    // A claim refreshes the list from inside one of its rows: the old rows go at the end
    // of the frame, the new ones take their place at once.
    for (engine::Transform* child : grid->transform().Children()) {
        // Hidden at once, because the destruction itself comes later and the old row would
        // otherwise show beside the new ones.
        child->gameObject().SetActive(false);
        engine::Destroy(&child->gameObject());
    }
    for (const config::MainTaskConfig* task : ShownTasks(company->currentMainTasks)) {
        engine::GameObject* row = engine::Templates::Instantiate(itemPrefab, &grid->gameObject());
        if (!row) continue;
        row->transform().SetLocalScale({1, 1, 1});
        row->SetName("Task" + std::to_string(task->id));
        if (auto* item = row->GetComponent<ui::TaskItem>()) item->Init(*task, this);
    }
    engine::GameObject* holder = grid->gameObject().Parent();
    engine::Panel* panel = holder ? holder->GetComponent<engine::Panel>() : nullptr;
    if (panel && grid->arrangement == ui::GridArrangement::Vertical && grid->pivot == engine::Pivot::Top) {
        const engine::Vec3 p = grid->transform().LocalPosition();
        // Puts the grid's top 67 below the panel's upper edge, measured from the centre: a view
        // 600 high gives y = 300 - 67 = 233.
        grid->transform().SetLocalPosition({p.x, panel->ViewSize().y * 0.5f - kGridTopInset, p.z});
    }
    grid->SetEnabled(true);
    grid->ArrangeCells();
}

void AccumulatedRewardView::RefreshAccumulateReward() {
    const model::CompanyController* company = ui::UiServices::Company();
    const int32_t n = company ? company->User().currentAccumulateMainTaskGot : 0;
    SetText(lb_progress, std::to_string(n) + std::string(kProgressSuffix));
    SetText(lb_rewardCount, std::to_string(kBonusMana));
    auto* bar = Part<engine::Widget>(sp_progress);
    // With nothing claimed the bar is hidden and reset to its least width, so the next claim grows
    // from there.
    if (n <= 0) {
        Show(sp_progress, false);
        if (bar) bar->SetWidth(minWidth);
        isAnimating = false;
        return;
    }
    Show(sp_progress, true);
    targetWidth = BarWidth(n);
    // Starting from the width on screen lets a refresh in mid-growth continue without a jump.
    startWidth = bar ? bar->Width() : minWidth;
    elapsedGrowth = 0;
    // The whole distance per second, so the growth takes about one second whatever its length: 129
    // to 168 runs at 39 per second. Equal widths give 0, and the next Update ends the animation.
    growthPerSecond = static_cast<float>(targetWidth - startWidth);
    isAnimating = true;
}

void AccumulatedRewardView::Update() {
    if (!isAnimating) return;
    auto* bar = Part<engine::Widget>(sp_progress);
    if (!bar) {
        isAnimating = false;
        return;
    }
    elapsedGrowth += growthPerSecond * engine::Time::deltaTime;
    // The fraction stays in elapsedGrowth; adding rounded steps to the width instead would lose
    // the small growth of a short frame.
    const int32_t width = startWidth + static_cast<int32_t>(elapsedGrowth);
    // The bar may also shrink (after the tenth claim it starts again).
    const bool reached = growthPerSecond >= 0 ? width >= targetWidth : width <= targetWidth;
    // The last step sets the exact target, as a long frame can carry the computed width past it.
    if (reached) {
        bar->SetWidth(targetWidth);
        isAnimating = false;
        return;
    }
    bar->SetWidth(width);
}

}  // namespace tasks
